/*
 * Draws the play screen from the rectangles and button table of the layout, whole at first and in
 * parts later. main_screen paints everything in one pass except the position box, which
 * position_box draws. Captions go through one helper that changes the text style, justification
 * and colour of the shared Graphics, so what is drawn next must set its own or have them put back.
 */
#include "screen/main_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/kamenicky.h"
#include "screen/date_form.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace screen {

using namespace platform::literals;

namespace {

// Indexed by the day of the week, 0 is Sunday; every name is seven characters, spaces included.
constexpr std::array<std::string_view, 7> kWeekdays = {
    "Neděle "_k, "Pondělí"_k, "Uterý  "_k, "Středa "_k, "Čtvrtek"_k, "Pátek  "_k, "Sobota "_k,
};

void caption(platform::Graphics& g, int x, int y, int colour, std::string_view text) {
    use_small(g);
    centre_text(g);
    write_at(g, x, y, colour, text);
}

}  // namespace

void main_screen(platform::Machine& m, int panel_colour, int button_colour) {
    platform::Graphics& g = m.gfx();
    // The frame's labels are told on F6, not at every start.
    m.speech_quiet(true);
    panel(g, kScreenFrame, panel_colour);
    panel(g, kDialogPanel, panel_colour);
    for (const Caption& c : kPositionHeading) caption(g, c.x, c.y, 15, c.text);
    // Draws the buttons of one kind in table order, each followed by its captions, so that the
    // kinds can be drawn at different points of the pass.
    auto draw_kind = [&](ButtonKind kind) {
        for (const ButtonLayout& b : kButtons) {
            if (b.kind != kind) continue;
            draw_button(g, b, button_colour, false);
            for (const Caption& c : {b.caption1, b.caption2})
                if (!c.text.empty()) caption(g, c.x, c.y, 15, c.text);
        }
    };
    draw_kind(ButtonKind::function_key);
    date_panel(m, panel_colour);
    caption(g, kAuthorLine.x, kAuthorLine.y, kAuthorLineColour, kAuthorLine.text);
    g.set_colour(15);
    g.line(kPanelRule.x1, kPanelRule.y1, kPanelRule.x2, kPanelRule.y2);
    draw_kind(ButtonKind::arrow_key);
    draw_kind(ButtonKind::text);
    panel(g, kInventoryPanel, panel_colour);
    // Must follow the text buttons: the ring of the attack button reaches down to y 198, while the
    // accents of the heading's first line begin at 193 and would be cut.
    for (const Caption& c : kListHeading) caption(g, c.x, c.y, kListHeadingColour, c.text);
    panel(g, kDescriptionPanel, 0);
    // Pairs with the call at the top; an early return added in between would leave the speech
    // quiet.
    m.speech_quiet(false);
}

void draw_button(platform::Graphics& g, const ButtonLayout& b, int button_colour, bool pressed) {
    // A pressed button takes 11 as its fill, the colour a released key button has for its label,
    // and the key's label turns to 1 to stay readable.
    const int fill = pressed ? 11 : button_colour;
    const Rect& r = b.rect;
    if (b.kind == ButtonKind::text) {
        const LetterColours& c = pressed ? b.pressed : b.released;
        text_button(g, r.x1, r.y1, r.x2, r.y2, {fill, c.first, c.second, 15}, 5, platform::kSmallFont,
                    b.first_shift, b.second_shift, b.label);
    } else {
        const int label = pressed ? 1 : 11;
        key_button(g, r.x1, r.y1, r.x2, r.y2, {fill, label, label, label}, b.label);
    }
}

void date_panel(platform::Machine& m, int panel_colour) {
    platform::Graphics& g = m.gfx();
    const platform::Date d = m.date();
    panel(g, kDatePanel, panel_colour);
    // The remainder keeps the index inside the seven names.
    caption(g, kDateTextX, kWeekdayY, 15, kWeekdays[static_cast<std::size_t>(d.weekday) % 7]);
    caption(g, kDateTextX, kDateY, 15, date_in_language(d, false));
    g.set_text_style(platform::kSmallFont, 0, 5);
}

void position_box(platform::Machine& m, int x, int y, int z, int colour) {
    platform::Graphics& g = m.gfx();
    const std::string text = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    const Rect& r = kPositionBox;
    bevelled_box(g, r.x1, r.y1, r.x2, r.y2, colour);
    caption(g, r.centre_x(), r.centre_y(), 15, text);
}

void redraw_button(platform::Graphics& g, const ButtonLayout& b, int button_colour, bool pressed) {
    draw_button(g, b, button_colour, pressed);
    const Rect& r = b.rect;
    const platform::TextStyle style = g.text_style();
    const platform::HJustify h = g.hjustify();
    const platform::VJustify v = g.vjustify();
    const int colour = g.colour();
    // Has to come before the measuring below, as text_width goes by the font in force and the
    // captions are written in the small one.
    use_small(g);
    // A button's ring reaches 3 pixels beyond it; a caption's accents reach 7 above its centre.
    constexpr int kRing = 3, kAbove = 7, kBelow = 3;
    auto again = [&](const Caption& c, int caption_colour) {
        if (c.text.empty()) return;
        const int half = g.text_width(c.text) / 2;
        // Skips a caption that lies wholly outside the button and its ring; one that just touches
        // is written again. A function key ends at y 60 and its ring at 63: its caption line at 70
        // reaches up to 63 and is redone, the one at 80 reaches only 73 and is left alone.
        if (c.x + half < r.x1 - kRing || c.x - half > r.x2 + kRing || c.y + kBelow < r.y1 - kRing ||
            c.y - kAbove > r.y2 + kRing)
            return;
        caption(g, c.x, c.y, caption_colour, c.text);
    };
    // Goes through the captions of all buttons, not just this one's, because a ring can also cut
    // into a neighbour's.
    for (const ButtonLayout& other : kButtons)
        for (const Caption& c : {other.caption1, other.caption2}) again(c, 15);
    for (const Caption& c : kListHeading) again(c, kListHeadingColour);
    g.set_text_style(style.font, style.direction, style.size);
    g.set_text_justify(h, v);
    g.set_colour(colour);
}

}  // namespace screen
