#include "screen/main_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/kamenicky.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace screen {

using namespace platform::literals;

namespace {

// Indexed by the day of the week, 0 is Sunday; every name is seven characters, spaces included.
constexpr std::array<std::string_view, 7> kWeekdays = {
    "Neděle "_k, "Pondělí"_k, "Uterý  "_k, "Středa "_k, "Čtvrtek"_k, "Pátek  "_k, "Sobota "_k,
};

struct FunctionKey {
    int x1, y1, x2, y2;
    std::string_view label, caption1, caption2;
};

constexpr std::array<FunctionKey, 5> kFunctionKeys = {{
    {300, 20, 320, 60, "F1", "Bližší"_k, "informace"_k},
    {350, 20, 370, 60, "F2", "Uložení"_k, "pozice"_k},
    {400, 20, 420, 60, "F3", "Načtení"_k, "pozice"_k},
    {450, 20, 470, 60, "F4", "Tisk"_k, "pozice"_k},
    {500, 20, 520, 60, "F10", "Ukončení"_k, "programu"_k},
}};

struct ArrowKey {
    int x1, y1, x2, y2;
    std::string_view label, caption;
    int cx, cy;
};

constexpr std::array<ArrowKey, 4> kArrowKeys = {{
    {525, 430, 535, 455, "\x1b", "Západ"_k, 530, 460},
    {565, 430, 575, 455, "\x19", "Jih"_k, 570, 460},
    {605, 430, 615, 455, "\x1a", "Východ"_k, 610, 460},
    {565, 390, 575, 415, "\x18", "Sever"_k, 570, 420},
}};

struct TextButton {
    int x1, y1, x2, y2;
    std::string_view label;
    int first, second, first_shift, second_shift;
};

constexpr std::array<TextButton, 7> kTextButtons = {{
    {365, 100, 420, 125, "Nahoru", 11, 15, 0, 0},
    {365, 135, 420, 160, "Dolu", 11, 15, 1, 1},
    {450, 100, 505, 125, "Polož"_k, 11, 15, 1, 1},
    {450, 135, 505, 160, "Vezmi", 11, 15, 1, 1},
    {535, 100, 615, 125, "Použij"_k, 15, 11, 1, 1},
    {535, 135, 615, 160, "Prozkoumej", 15, 11, 0, 0},
    {535, 170, 615, 195, "Útok"_k, 15, 11, 1, 0},
}};

void caption(platform::Graphics& g, int x, int y, int colour, std::string_view text) {
    use_small(g);
    centre_text(g);
    say(g, x, y, colour, text);
}

struct Caption {
    int x, y, colour;
    std::string_view text;
};

// The inventory's heading, under the Útok button.
constexpr std::array<Caption, 2> kListHeading = {{
    {570, 200, 11, "Výpis nasbíraných a"_k},
    {570, 210, 11, "získaných věcí :"_k},
}};

// Every caption written under a button, in the order the play screen writes them.
template <typename F>
void for_each_button_caption(F&& f) {
    for (const FunctionKey& k : kFunctionKeys) {
        f(Caption{(k.x1 + k.x2) / 2, 70, 15, k.caption1});
        f(Caption{(k.x1 + k.x2) / 2, 80, 15, k.caption2});
    }
    for (const ArrowKey& k : kArrowKeys) f(Caption{k.cx, k.cy, 15, k.caption});
    for (const Caption& c : kListHeading) f(c);
}

}  // namespace

void main_screen(platform::Machine& m, int panel_colour, int button_colour) {
    platform::Graphics& g = m.gfx();
    panel(g, 15, 10, 625, 470, panel_colour);
    panel(g, 20, 15, 270, 160, panel_colour);
    caption(g, 310, 140, 15, "Aktuální"_k);
    caption(g, 310, 150, 15, " pozice");
    for (const FunctionKey& k : kFunctionKeys) {
        key_button(g, k.x1, k.y1, k.x2, k.y2, {button_colour, 11, 11, 11}, k.label);
        caption(g, (k.x1 + k.x2) / 2, 70, 15, k.caption1);
        caption(g, (k.x1 + k.x2) / 2, 80, 15, k.caption2);
    }
    date_panel(m, panel_colour);
    caption(g, 590, 80, 14, "Quillmoth 93");
    g.set_colour(15);
    g.line(285, 90, 630, 90);
    for (const ArrowKey& k : kArrowKeys) {
        key_button(g, k.x1, k.y1, k.x2, k.y2, {button_colour, 11, 11, 11}, k.label);
        caption(g, k.cx, k.cy, 15, k.caption);
    }
    for (const TextButton& b : kTextButtons)
        text_button(g, b.x1, b.y1, b.x2, b.y2, {button_colour, b.first, b.second, 15}, 5,
                    platform::kSmallFont, b.first_shift, b.second_shift, b.label);
    panel(g, 520, 220, 620, 380, panel_colour);
    for (const Caption& c : kListHeading) caption(g, c.x, c.y, c.colour, c.text);
    panel(g, 20, 170, 495, 465, 0);
}

void date_panel(platform::Machine& m, int panel_colour) {
    platform::Graphics& g = m.gfx();
    const platform::Date d = m.date();
    panel(g, 560, 20, 615, 60, panel_colour);
    caption(g, 590, 30, 15, kWeekdays[static_cast<std::size_t>(d.weekday) % 7]);
    const std::string date =
        std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
    caption(g, 590, 45, 15, date);
    g.set_text_style(platform::kSmallFont, 0, 5);
}

void position_box(platform::Machine& m, int x, int y, int z, int colour) {
    platform::Graphics& g = m.gfx();
    const std::string text = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    bevelled_box(g, 290, 100, 340, 130, colour);
    caption(g, 315, 115, 15, text);
}

void redraw_captions_under(platform::Graphics& g, int x1, int y1, int x2, int y2) {
    const platform::TextStyle style = g.text_style();
    const platform::HJustify h = g.hjustify();
    const platform::VJustify v = g.vjustify();
    const int colour = g.colour();
    use_small(g);
    // A button's ring reaches 3 pixels beyond it; a caption's accents reach 7 above its centre.
    constexpr int kRing = 3, kAbove = 7, kBelow = 3;
    for_each_button_caption([&](const Caption& c) {
        const int half = g.text_width(c.text) / 2;
        if (c.x + half < x1 - kRing || c.x - half > x2 + kRing || c.y + kBelow < y1 - kRing ||
            c.y - kAbove > y2 + kRing)
            return;
        caption(g, c.x, c.y, c.colour, c.text);
    });
    g.set_text_style(style.font, style.direction, style.size);
    g.set_text_justify(h, v);
    g.set_colour(colour);
}

}  // namespace screen
