// The button handlers of the place lists, one row each: the button it presses, its kind, what it does
// (the step of a move, the item dialog of an action, the dialog of a function key) and what F6 says of
// it. The place loop, the speech keys and the tests all read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/game.h"
#include "game/position.h"
#include "items/dialogs.h"
#include "platform/kamenicky.h"
#include "route/dialogs.h"
#include "route/trail.h"
#include "screen/layout.h"
#include "world/place_table.h"

namespace shell {

using namespace platform::literals;
using screen::Button;
using world::Handler;

// A function key plays its click with its dialog, and the player stays unless the row says otherwise.
using world::HandlerKind;

// What follows a function key's dialog: the small font is set again, and the player stays or stands
// where the move log ends (the hint and a load); after quit's "no" the text style is left as it was.
enum class AfterDialog : std::uint8_t { stay, at_log_end, style_kept };

// Whether the speech tells the trail a function key's dialog leaves in the panel, or keeps quiet of it.
enum class Trail : std::uint8_t { kept, told };

inline constexpr int kSameLevel = -1;

// A move's change of position: a step on the grid, and the level it leads to (or the same one). The
// stay variants of a looping place take no step and enter the same place again.
struct Step {
    int dx = 0, dy = 0;
    int z = kSameLevel;
};

using ItemDialog = void (*)(game::Game&);
using FunctionDialog = route::LoggedPosition (*)(game::Game&, int panel_colour);

struct HandlerRow {
    Handler handler;
    Button button;  // a looping place's stay variants press the north and east buttons
    HandlerKind kind;
    Step step;                       // a move's
    ItemDialog item_dialog;          // an action's
    FunctionDialog function_dialog;  // a function key's
    AfterDialog after;               // a function key's
    std::string_view phrase;         // what F6 says of it: a way for a move, else an action; empty: untold
    bool says_trail;                 // a function key's: the speech tells the trail its dialog leaves
};

namespace row {
constexpr HandlerRow move(Handler h, Button b, Step step, std::string_view phrase) {
    return {h, b, HandlerKind::move, step, nullptr, nullptr, AfterDialog::stay, phrase, false};
}
constexpr HandlerRow action(Handler h, Button b, ItemDialog dialog, std::string_view phrase) {
    return {h, b, HandlerKind::action, {}, dialog, nullptr, AfterDialog::stay, phrase, false};
}
constexpr HandlerRow function_key(Handler h, Button b, FunctionDialog dialog, AfterDialog after,
                                  Trail trail) {
    return {h, b, HandlerKind::function_key, {}, nullptr, dialog, after, {}, trail == Trail::told};
}
}  // namespace row

// The rows of world/handler_rows.h, each made by the maker its kind names, in the order of Handler.
// clang-format off
#define KORVEL_HANDLER_ROW(name, kind, button, ...) row::kind(Handler::name, Button::button, __VA_ARGS__),
inline constexpr auto kHandlers = std::to_array<HandlerRow>({KORVEL_HANDLER_ROWS(KORVEL_HANDLER_ROW)});
#undef KORVEL_HANDLER_ROW
// clang-format on

namespace detail {
constexpr bool rows_in_handler_order() {
    for (std::size_t i = 0; i < kHandlers.size(); ++i)
        if (static_cast<std::size_t>(kHandlers[i].handler) != i) return false;
    return true;
}
// Every button of the layout is pressed by some handler, and F6 tells every move and action.
constexpr bool every_button_pressed_and_every_way_told() {
    std::array<bool, screen::kButtonCount> pressed{};
    for (const HandlerRow& r : kHandlers) {
        pressed[static_cast<std::size_t>(r.button)] = true;
        if (r.kind != HandlerKind::function_key && r.phrase.empty()) return false;
    }
    for (bool p : pressed)
        if (!p) return false;
    return true;
}
}  // namespace detail
static_assert(detail::rows_in_handler_order(), "kHandlers is indexed by Handler");
static_assert(kHandlers.size() == static_cast<std::size_t>(Handler::count),
              "one row of kHandlers per Handler");
static_assert(detail::every_button_pressed_and_every_way_told());

constexpr const HandlerRow& handler_row(Handler h) { return kHandlers[static_cast<std::size_t>(h)]; }

// Where a handler leaves the player standing at from: a move's step taken, every other handler stays.
constexpr game::Position destination(Handler h, game::Position from) {
    const HandlerRow& r = handler_row(h);
    if (r.kind != HandlerKind::move) return from;
    from.x = static_cast<std::uint8_t>(from.x + r.step.dx);
    from.y = static_cast<std::uint8_t>(from.y + r.step.dy);
    if (r.step.z != kSameLevel) from.z = static_cast<std::uint8_t>(r.step.z);
    return from;
}

}  // namespace shell
