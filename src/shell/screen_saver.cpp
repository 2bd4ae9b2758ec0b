// The idle check of the place loop and the saver it starts: three logos with the time, the date and the
// maker's label, moved once a second until a key is pressed, then the play screen drawn anew.
#include "shell/screen_saver.h"

#include <array>

#include "game/pointer.h"
#include "items/inventory.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/machine/whole_key.h"
#include "route/trail.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"
#include "shell/idle_clock.h"

namespace shell {

using namespace platform::literals;

namespace {

struct Point {
    int x, y;
};

void logo(platform::Graphics& g, int x, int y) {
    // The top edge broken by two little notches.
    g.line(x, y, x + 38, y);
    g.line(x + 42, y, x + 58, y);
    g.line(x + 62, y, x + 100, y);
    g.arc(x + 40, y, 180, 360, 2);
    g.arc(x + 60, y, 180, 360, 2);
    g.line(x + 100, y, x + 100, y + 100);
    g.line(x + 100, y + 100, x, y + 100);
    g.line(x, y + 100, x, y);
    // The slot.
    g.line(x + 46, y + 10, x + 46, y + 30);
    g.line(x + 54, y + 10, x + 54, y + 30);
    g.arc(x + 50, y + 10, 0, 180, 4);
    g.arc(x + 50, y + 30, 180, 360, 4);
    g.circle(x + 50, y + 50, 10);
    g.circle(x + 35, y + 45, 2);
}

void labelled_logo(platform::Graphics& g, Point p, int colour, std::string_view label) {
    g.set_colour(colour);
    logo(g, p.x, p.y);
    g.out_text_xy(p.x + 50, p.y + 85, label);
}

void saver_cycle(game::Game& game) {
    platform::Machine& m = game.machine;
    platform::Graphics& g = game.graphics();
    m.randomize();
    std::array<Point, 3> at{};
    for (Point& p : at) {
        p.x = m.random(540);
        p.y = m.random(360);
    }
    screen::use_medium(g);
    screen::centre_text(g);
    const TimeText time = time_text(m.time_of_day());
    const DateText date = date_text(m.date());
    labelled_logo(g, at[0], 11, time.view());
    labelled_logo(g, at[1], 14, date.view());
    labelled_logo(g, at[2], 10, "Quillmoth");
    m.delay(1000);

    g.set_colour(0);
    for (const Point& p : at) logo(g, p.x, p.y);
    g.set_fill_solid(0);
    for (const Point& p : at) g.bar(p.x + 1, p.y + 80, p.x + 99, p.y + 99);
}

}  // namespace

void screen_saver(game::Game& game) {
    platform::Machine& m = game.machine;
    m.gfx().clear_device();
    // Its texts come and go within each second: said, it would say only the time.
    m.speech_note(platform::tr("Spořič obrazovky. Kterákoli klávesa ho ukončí."_k));
    m.speech_now();
    do {
        saver_cycle(game);
    } while (!m.key_pressed() && !m.ended());
    // Swallowed whole: the key only ends the saver.
    platform::read_whole_key(m);
    screen::main_screen(m, game.state.panel_colour, game.state.button_colour);
    route::trail_display(game, game.state.panel_colour);
}

void idle_check(game::Game& game) {
    if (!game.state.screen_saver_enabled) return;
    if (!idle_elapsed(game.machine.time_of_day(), game.state.idle_reference)) return;
    hide_pointer(game);
    screen_saver(game);
    if (game.machine.ended()) return;
    game.state.leave_place = true;  // the place procedure draws the description again
    show_pointer(game);
    items::draw_inventory_panel(game);
    const game::Position& p = game.state.position;
    screen::position_box(game.machine, p.x, p.y, p.z, game.state.panel_colour);
    game.state.idle_reference = game.machine.time_of_day();
}

}  // namespace shell
