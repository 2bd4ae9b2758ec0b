#include "shell/handlers.h"

#include <array>
#include <string_view>

#include "citymap/winning_sequence.h"
#include "items/dialogs.h"
#include "platform/kamenicky.h"
#include "route/dialogs.h"
#include "route/move_log.h"
#include "route/trail.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "shell/pointer.h"

namespace shell {

using namespace platform::literals;
using world::Handler;

namespace {

constexpr std::array<HandlerButton, 18> kButtons = {{
    {Handler::north, 72, 72, 565, 390, 575, 415},
    {Handler::north_stay, 72, 72, 565, 390, 575, 415},
    {Handler::south, 80, 80, 565, 430, 575, 455},
    {Handler::west, 75, 75, 525, 430, 535, 455},
    {Handler::east, 77, 77, 605, 430, 615, 455},
    {Handler::east_stay, 77, 77, 605, 430, 615, 455},
    {Handler::up, 'N', 'n', 365, 100, 420, 125},
    {Handler::down, 'D', 'd', 365, 135, 420, 160},
    {Handler::drop, 'P', 'p', 450, 100, 505, 125},
    {Handler::take, 'V', 'v', 450, 135, 505, 160},
    {Handler::examine, 'R', 'r', 535, 135, 615, 160},
    {Handler::use, 'O', 'o', 535, 100, 615, 125},
    {Handler::attack, 'T', 't', 535, 170, 615, 195},
    {Handler::hint, 59, 59, 300, 20, 320, 60},
    {Handler::save, 60, 60, 350, 20, 370, 60},
    {Handler::load, 61, 61, 400, 20, 420, 60},
    {Handler::print, 62, 62, 450, 20, 470, 60},
    {Handler::quit, 68, 68, 500, 20, 520, 60},
}};

// Labels of the key buttons and of the text buttons, with the text buttons' letter colours.
struct ButtonLook {
    std::string_view label;
    int released_first, released_second, pressed_first, pressed_second;
    int first_shift, second_shift;
};

ButtonLook look_of(Handler h) {
    switch (h) {
    case Handler::north:
    case Handler::north_stay: return {"\x18", 11, 11, 1, 1, 0, 0};
    case Handler::south: return {"\x19", 11, 11, 1, 1, 0, 0};
    case Handler::west: return {"\x1b", 11, 11, 1, 1, 0, 0};
    case Handler::east:
    case Handler::east_stay: return {"\x1a", 11, 11, 1, 1, 0, 0};
    case Handler::up: return {"Nahoru", 11, 15, 1, 15, 0, 0};
    case Handler::down: return {"Dolu", 11, 15, 1, 15, 1, 1};
    case Handler::drop: return {"Polož"_k, 11, 15, 1, 15, 1, 1};
    case Handler::take: return {"Vezmi", 11, 15, 1, 15, 1, 1};
    case Handler::examine: return {"Prozkoumej", 15, 11, 1, 11, 0, 0};
    case Handler::use: return {"Použij"_k, 15, 11, 1, 11, 1, 1};
    case Handler::attack: return {"Útok"_k, 15, 11, 15, 11, 1, 0};
    case Handler::hint: return {"F1", 11, 11, 1, 1, 0, 0};
    case Handler::save: return {"F2", 11, 11, 1, 1, 0, 0};
    case Handler::load: return {"F3", 11, 11, 1, 1, 0, 0};
    case Handler::print: return {"F4", 11, 11, 1, 1, 0, 0};
    case Handler::quit: return {"F10", 11, 11, 1, 1, 0, 0};
    }
    return {};
}

bool is_movement_key(Handler h) {
    return h == Handler::north || h == Handler::north_stay || h == Handler::south || h == Handler::west ||
           h == Handler::east || h == Handler::east_stay;
}

bool is_function_key(Handler h) {
    return h == Handler::hint || h == Handler::save || h == Handler::load || h == Handler::print ||
           h == Handler::quit;
}

void draw_key_button(Game& game, const HandlerButton& b, const ButtonLook& look, bool pressed) {
    const int fill = pressed ? 11 : game.s.button_colour;
    const int label = pressed ? 1 : 11;
    screen::key_button(game.g(), b.x1, b.y1, b.x2, b.y2, {fill, label, label, label}, look.label);
    screen::redraw_captions_under(game.g(), b.x1, b.y1, b.x2, b.y2);
}

void draw_text_button(Game& game, const HandlerButton& b, const ButtonLook& look, bool pressed) {
    const int fill = pressed ? 11 : game.s.button_colour;
    const int first = pressed ? look.pressed_first : look.released_first;
    const int second = pressed ? look.pressed_second : look.released_second;
    screen::text_button(game.g(), b.x1, b.y1, b.x2, b.y2, {fill, first, second, 15}, 5, platform::kSmallFont,
                        look.first_shift, look.second_shift, look.label);
    screen::redraw_captions_under(game.g(), b.x1, b.y1, b.x2, b.y2);
}

void draw_position_box(Game& game) {
    screen::position_box(game.m, game.s.position.x, game.s.position.y, game.s.position.z,
                         game.s.panel_colour);
}

void move(Game& game, Handler h, const HandlerButton& b, bool by_pointer) {
    const ButtonLook look = look_of(h);
    const bool text = h == Handler::up || h == Handler::down;
    hide_pointer(game);
    if (text) draw_text_button(game, b, look, true);
    else draw_key_button(game, b, look, true);
    game.m.delay(50);
    Position& p = game.s.position;
    switch (h) {
    case Handler::north: --p.y; break;
    case Handler::south: ++p.y; break;
    case Handler::west: --p.x; break;
    case Handler::east: ++p.x; break;
    case Handler::up: p.z = 1; break;
    case Handler::down: p.z = 0; break;
    default: break;  // the stay variants enter the same place again
    }
    game.s.leave_place = true;
    if (by_pointer) game.s.left_button = false;
    if (text) draw_text_button(game, b, look, false);
    else draw_key_button(game, b, look, false);
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

void action(Game& game, Handler h, const HandlerButton& b, bool by_pointer) {
    const ButtonLook look = look_of(h);
    hide_pointer(game);
    draw_text_button(game, b, look, true);
    game.m.delay(50);
    draw_text_button(game, b, look, false);
    switch (h) {
    case Handler::drop: items::drop_dialog(game); break;
    case Handler::take: items::take_dialog(game); break;
    case Handler::examine: items::examine_dialog(game); break;
    case Handler::use: items::use_dialog(game); break;
    case Handler::attack: items::attack_dialog(game); break;
    default: break;
    }
    game.s.leave_place = true;
    if (by_pointer) game.s.left_button = false;
    const Position& p = game.s.position;
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

void function_key(Game& game, Handler h, const HandlerButton& b) {
    const ButtonLook look = look_of(h);
    hide_pointer(game);
    draw_key_button(game, b, look, true);
    game.m.sound(800);
    game.m.delay(50);
    game.m.nosound();
    draw_key_button(game, b, look, false);
    const int colour = game.s.panel_colour;
    route::LoggedPosition last;
    switch (h) {
    case Handler::hint: last = route::hint_screen(game, colour); break;
    case Handler::save: route::save_dialog(game, colour); break;
    case Handler::load: last = route::load_dialog(game, colour); break;
    case Handler::print: route::print_dialog(game, colour); break;
    case Handler::quit: route::quit_dialog(game, colour); break;
    default: break;
    }
    if (h == Handler::hint || h == Handler::load) {
        // The player stands on the last logged position; loads are checked, so it is a place.
        game.s.position = Position{static_cast<std::uint8_t>(last.x), static_cast<std::uint8_t>(last.y),
                                   static_cast<std::uint8_t>(last.z)};
        draw_position_box(game);
        game.s.leave_place = true;
    }
    if (h != Handler::quit) screen::use_small(game.g());
    show_pointer(game);
}

}  // namespace

const HandlerButton& button_of(Handler handler) { return kButtons[static_cast<std::size_t>(handler)]; }

void offer(Game& game, Handler h, int key) {
    // A move or an action ends the pass for every later handler, its key part too: at most one a pass.
    if (game.s.leave_place) return;
    const HandlerButton& b = button_of(h);
    auto act = [&](bool by_pointer) {
        if (is_movement_key(h) || h == Handler::up || h == Handler::down) move(game, h, b, by_pointer);
        else if (is_function_key(h)) function_key(game, h, b);
        else action(game, h, b, by_pointer);
    };
    if (key != kNoKey && (key == b.key1 || key == b.key2)) act(false);
    const GameState& s = game.s;
    if (!s.leave_place && s.left_button && b.x1 < s.pointer_x && s.pointer_x < b.x2 && b.y1 < s.pointer_y &&
        s.pointer_y < b.y2)
        act(true);
}

}  // namespace shell
