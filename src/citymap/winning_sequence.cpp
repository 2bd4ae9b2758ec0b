#include "citymap/winning_sequence.h"

#include <array>
#include <cstdint>
#include <span>

#include "citymap/map_drawing.h"
#include "game/pointer.h"
#include "platform/kamenicky.h"
#include "route/move_log.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace citymap {

using namespace platform::literals;

namespace {

// Two rows lower than the panel's ring allows by its coordinates alone: centred at y = 20 the script
// font's capitals reach the inner ring's black row 13; at 22 a blank row stays between them.
constexpr int kFirstLineY = 22;

struct Line {
    int y;
    int colour;
    std::string_view text;
};

constexpr Line kRoll[] = {
    {kFirstLineY, 15, "Bravo ! Podařilo se ti zvítězit !"_k},
    {50, 15, "Zlikvidoval jsi všechny Brannoky :"_k},
    {110, 15, "T.K. (zastřelen)"_k},
    {140, 15, "Tobb Brannok (zemřel na infarkt)"_k},
    {170, 15, "Orlaine (oběšena)"_k},
    {200, 15, "Wenby (zemřela na šok)"_k},
    {230, 15, "Tiviana (uhořela)"_k},
    {260, 15, "Dufy (uhořel)"_k},
    {290, 15, "Miss Gwenna (uhořela)"_k},
    {320, 15, "Ostatní uhořeli na ranči Tallowick."_k},
    {380, 15, "Nyní si můžeš prohlédnout"_k},
    {410, 15, "mapku Korvelu i s rančem Tallowick."_k},
};

constexpr Line kThanks[] = {
    {kFirstLineY, 15, "Děkujeme ti, že jsi si naši"_k},
    {50, 15, "textovou hru Korvel zahrál."_k},
    {80, 15, "Věříme, že se ti aspoň trochu líbila"_k},
    {110, 15, "a budeš se těšit na další produkty spolku"_k},
    {155, 14, "Quillmoth."_k},
};

constexpr std::string_view kAnyKey = "Čekám na stisknutí libovolné klávesy..."_k;
constexpr std::string_view kAnyKeyToEnd = "Čekám na stisknutí libovolné klávesy k ukončení programu."_k;

void full_screen_panel(game::Game& game) {
    screen::panel(game.graphics(), screen::kScreenFrame, game.state.panel_colour);
}

// The full-screen panel's top rings, rows y1 - 3 to y1 + 3 across the screen, are put back as the panel
// left them (gaps of a dotted ring included) after the lines are written, so no text crosses the ring.
constexpr int kRingTop = screen::kScreenFrame.y1 - 3, kRingRows = 7;
using RingRows = std::array<std::uint8_t, kRingRows * platform::kScreenWidth>;

void keep_rings(const platform::Graphics& g, RingRows& rows) {
    for (int y = 0; y < kRingRows; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x)
            rows[static_cast<std::size_t>(y * platform::kScreenWidth + x)] =
                static_cast<std::uint8_t>(g.get_pixel(x, kRingTop + y));
}

void put_back_rings(platform::Graphics& g, const RingRows& rows) {
    for (int y = 0; y < kRingRows; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x) {
            const int kept = rows[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
            if (g.get_pixel(x, kRingTop + y) != kept) g.put_pixel(x, kRingTop + y, kept);
        }
}

void centred_lines(platform::Graphics& g, std::span<const Line> lines) {
    RingRows rings;
    keep_rings(g, rings);
    screen::centre_text(g);
    screen::use_script(g);
    for (const Line& l : lines) screen::write_at(g, 320, l.y, l.colour, l.text);
    put_back_rings(g, rings);
}

// False when the program ended instead: the sequence stops on the screen it shows.
bool closing_key_wait(game::Game& game) {
    game::wait_for_key(game);  // an extended key is read whole: one press closes one screen
    if (game.machine.ended()) return false;
    game::play_cue(game, "ding.wav");
    return true;
}

}  // namespace

void winning_sequence(game::Game& game) {
    platform::Graphics& g = game.graphics();

    g.clear_device();
    full_screen_panel(game);
    centred_lines(g, kRoll);
    screen::use_small(g);
    screen::write_at(g, 320, 455, 14, kAnyKey);
    if (!closing_key_wait(game)) return;

    full_screen_panel(game);
    draw_city_map(g, 50, 50, platform::VJustify::bottom, &game.machine);
    // Kept as the map leaves it: left and bottom, so this prompt starts at x = 320 instead of centred.
    screen::use_small(g);
    screen::write_at(g, 320, 455, 14, kAnyKey);
    if (!closing_key_wait(game)) return;

    full_screen_panel(game);
    centred_lines(g, kThanks);
    screen::use_small(g);
    screen::write_at(g, 320, 455, 14, kAnyKeyToEnd);
    game::play_cue(game, "uvod.voc");
    if (!closing_key_wait(game)) return;

    game.machine.set_text_mode();
    game.machine.console().clear();
    route::delete_log(game);
    game.machine.exit(1, platform::Ending::won);
}

}  // namespace citymap
