#include "shell/handlers.h"

#include "game/pointer.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "route/move_log.h"
#include "route/trail.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"
#include "shell/handler_table.h"

namespace shell {

using world::Handler;
using namespace platform::literals;

namespace {

void draw(game::Game& game, const screen::ButtonLayout& b, bool pressed) {
    screen::redraw_button(game.graphics(), b, game.state.button_colour, pressed);
}

void draw_position_box(game::Game& game) {
    screen::position_box(game.machine, game.state.position.x, game.state.position.y, game.state.position.z,
                         game.state.panel_colour);
}

void move(game::Game& game, Handler h, const screen::ButtonLayout& b, bool by_pointer) {
    hide_pointer(game);
    draw(game, b, true);
    game.machine.delay(50);
    if (game.machine.ended()) return;
    game::Position& p = game.state.position;
    p = destination(h, p);
    game.state.leave_place = true;
    if (by_pointer) game.state.left_button = false;
    draw(game, b, false);
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

// Where the player stands after a dialog, said when the place comes back as it was.
void say_back_at(game::Game& game) {
    if (!game.machine.speaking()) return;
    const game::Position& p = game.state.position;
    game.machine.speech_fallback(std::string(platform::tr("Zpět na "_k)) + std::to_string(p.x) + "," +
                                 std::to_string(p.y) + "," + std::to_string(p.z) + ".");
}

// What a dialog took from the carried things: the inventory panel only loses its rows, which says nothing.
void say_lost(game::Game& game, const std::array<bool, game::kItemCount>& before) {
    if (!game.machine.speaking()) return;
    std::string lost;
    for (const items::ItemInfo& i : items::kItemTable) {
        if (!before[game::index(i.item)] || game.state.items.is_carried(i.item)) continue;
        lost += lost.empty() ? std::string(platform::tr("Už nemáš: "_k)) : std::string(", ");
        lost += platform::tr(i.label);
    }
    if (!lost.empty()) game.machine.speech_note(lost + ".");
}

void action(game::Game& game, Handler h, const screen::ButtonLayout& b, bool by_pointer) {
    const std::array<bool, game::kItemCount> before = game.state.items.carried;
    hide_pointer(game);
    draw(game, b, true);
    game.machine.delay(50);
    draw(game, b, false);
    handler_row(h).item_dialog(game);
    if (game.machine.ended()) return;
    say_lost(game, before);
    say_back_at(game);
    game.state.leave_place = true;
    if (by_pointer) game.state.left_button = false;
    const game::Position& p = game.state.position;
    route::append_position(game, p.x, p.y, p.z);
    draw_position_box(game);
    show_pointer(game);
}

void function_key(game::Game& game, Handler h, const screen::ButtonLayout& b) {
    hide_pointer(game);
    draw(game, b, true);
    game.machine.sound(800);
    game.machine.delay(50);
    game.machine.nosound();
    draw(game, b, false);
    const int colour = game.state.panel_colour;
    const HandlerRow& row = handler_row(h);
    const route::LoggedPosition last = row.function_dialog(game, colour);
    if (game.machine.ended()) return;
    // The trail the dialog leaves in the panel, after a hint, a save or a load.
    if (game.machine.speaking() && row.says_trail) game.machine.speech_note(route::trail_summary(game));
    if (row.after == AfterDialog::at_log_end) {
        // The player stands on the last logged position; loads are checked, so it is a place.
        game.state.position =
            game::Position{static_cast<std::uint8_t>(last.x), static_cast<std::uint8_t>(last.y),
                           static_cast<std::uint8_t>(last.z)};
        draw_position_box(game);
        game.state.leave_place = true;
    } else {
        say_back_at(game);
    }
    if (row.after != AfterDialog::style_kept) screen::use_small(game.graphics());
    show_pointer(game);
}

}  // namespace

const screen::ButtonLayout& button_of(Handler handler) { return screen::button(handler_row(handler).button); }

void offer(game::Game& game, Handler h, int key) {
    // A move or an action ends the pass for every later handler, its key part too: at most one a pass.
    if (game.state.leave_place || game.machine.ended()) return;
    const screen::ButtonLayout& b = button_of(h);
    auto act = [&](bool by_pointer) {
        switch (handler_row(h).kind) {
        case HandlerKind::move: move(game, h, b, by_pointer); break;
        case HandlerKind::action: action(game, h, b, by_pointer); break;
        case HandlerKind::function_key: function_key(game, h, b); break;
        }
    };
    if (key != kNoKey && (key == b.key1 || key == b.key2)) act(false);
    const game::GameState& s = game.state;
    if (!s.leave_place && s.left_button && b.rect.strictly_inside(s.pointer_x, s.pointer_y)) act(true);
}

}  // namespace shell
