#include "shell/handlers.h"

#include <array>

#include "game/pointer.h"
#include "items/dialogs.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "route/dialogs.h"
#include "route/move_log.h"
#include "route/trail.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"

namespace shell {

using world::Handler;
using namespace platform::literals;

namespace {

// The button each handler presses: the stay variants are the north and east buttons of a looping place.
struct HandlerButton {
    Handler handler;
    screen::Button button;
};

// clang-format off
constexpr std::array<HandlerButton, 18> kHandlerButtons = {{
    {Handler::north, screen::Button::north},     {Handler::north_stay, screen::Button::north},
    {Handler::south, screen::Button::south},     {Handler::west, screen::Button::west},
    {Handler::east, screen::Button::east},       {Handler::east_stay, screen::Button::east},
    {Handler::up, screen::Button::up},           {Handler::down, screen::Button::down},
    {Handler::drop, screen::Button::drop},       {Handler::take, screen::Button::take},
    {Handler::examine, screen::Button::examine}, {Handler::use, screen::Button::use},
    {Handler::attack, screen::Button::attack},   {Handler::hint, screen::Button::hint},
    {Handler::save, screen::Button::save},       {Handler::load, screen::Button::load},
    {Handler::print, screen::Button::print},     {Handler::quit, screen::Button::quit},
}};
// clang-format on

constexpr bool handler_buttons_in_enum_order() {
    for (std::size_t i = 0; i < kHandlerButtons.size(); ++i)
        if (static_cast<std::size_t>(kHandlerButtons[i].handler) != i) return false;
    return true;
}
static_assert(handler_buttons_in_enum_order(), "kHandlerButtons is indexed by Handler");

bool is_movement_key(Handler h) {
    return h == Handler::north || h == Handler::north_stay || h == Handler::south || h == Handler::west ||
           h == Handler::east || h == Handler::east_stay;
}

bool is_function_key(Handler h) {
    return h == Handler::hint || h == Handler::save || h == Handler::load || h == Handler::print ||
           h == Handler::quit;
}

void draw(game::Game& game, const screen::ButtonLayout& b, bool pressed) {
    screen::redraw_button(game.g(), b, game.s.button_colour, pressed);
}

void draw_position_box(game::Game& game) {
    screen::position_box(game.m, game.s.position.x, game.s.position.y, game.s.position.z,
                         game.s.panel_colour);
}

void move(game::Game& game, Handler h, const screen::ButtonLayout& b, bool by_pointer) {
    hide_pointer(game);
    draw(game, b, true);
    game.m.delay(50);
    game::Position& p = game.s.position;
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
    draw(game, b, false);
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

// Where the player stands after a dialog, said when the place comes back as it was.
void say_back_at(game::Game& game) {
    if (!game.m.speaking()) return;
    const game::Position& p = game.s.position;
    game.m.speech_fallback(std::string("Zpět na "_k) + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                           std::to_string(p.z) + ".");
}

// What a dialog took from the carried things: the inventory panel only loses its rows, which says nothing.
void say_lost(game::Game& game, const std::array<bool, game::kItemCount>& before) {
    if (!game.m.speaking()) return;
    std::string lost;
    for (const items::ItemInfo& i : items::kItemTable) {
        if (!before[game::index(i.item)] || game.s.items.is_carried(i.item)) continue;
        lost += lost.empty() ? std::string("Už nemáš: "_k) : std::string(", ");
        lost += i.label;
    }
    if (!lost.empty()) game.m.speech_note(lost + ".");
}

void action(game::Game& game, Handler h, const screen::ButtonLayout& b, bool by_pointer) {
    const std::array<bool, game::kItemCount> before = game.s.items.carried;
    hide_pointer(game);
    draw(game, b, true);
    game.m.delay(50);
    draw(game, b, false);
    switch (h) {
    case Handler::drop: items::drop_dialog(game); break;
    case Handler::take: items::take_dialog(game); break;
    case Handler::examine: items::examine_dialog(game); break;
    case Handler::use: items::use_dialog(game); break;
    case Handler::attack: items::attack_dialog(game); break;
    default: break;
    }
    say_lost(game, before);
    say_back_at(game);
    game.s.leave_place = true;
    if (by_pointer) game.s.left_button = false;
    const game::Position& p = game.s.position;
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

void function_key(game::Game& game, Handler h, const screen::ButtonLayout& b) {
    hide_pointer(game);
    draw(game, b, true);
    game.m.sound(800);
    game.m.delay(50);
    game.m.nosound();
    draw(game, b, false);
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
        game.s.position = game::Position{static_cast<std::uint8_t>(last.x), static_cast<std::uint8_t>(last.y),
                                         static_cast<std::uint8_t>(last.z)};
        draw_position_box(game);
        game.s.leave_place = true;
    } else {
        say_back_at(game);
    }
    if (h != Handler::quit) screen::use_small(game.g());
    show_pointer(game);
}

}  // namespace

const screen::ButtonLayout& button_of(Handler handler) {
    return screen::button(kHandlerButtons[static_cast<std::size_t>(handler)].button);
}

void offer(game::Game& game, Handler h, int key) {
    // A move or an action ends the pass for every later handler, its key part too: at most one a pass.
    if (game.s.leave_place) return;
    const screen::ButtonLayout& b = button_of(h);
    auto act = [&](bool by_pointer) {
        if (is_movement_key(h) || h == Handler::up || h == Handler::down) move(game, h, b, by_pointer);
        else if (is_function_key(h)) function_key(game, h, b);
        else action(game, h, b, by_pointer);
    };
    if (key != kNoKey && (key == b.key1 || key == b.key2)) act(false);
    const game::GameState& s = game.s;
    if (!s.leave_place && s.left_button && b.rect.strictly_inside(s.pointer_x, s.pointer_y)) act(true);
}

}  // namespace shell
