// The handlers the places' lists run, one row each, in their order: its name (its value in Handler),
// its kind (move, action or function_key: the shell's maker of its row), the button it presses and the
// rest of the maker's arguments: a move's step and what F6 says of it, an action's item dialog and its
// phrase, a function key's dialog, what follows the dialog and whether the speech tells the trail.
// The world makes Handler and the handlers' kinds of these rows (every place offers every function key,
// world/place_rows.h); the shell makes its handler table of them (shell/handler_table.h), the only
// place the rest of a row is read.
#pragma once

// clang-format off
#define KORVEL_HANDLER_ROWS(ROW) \
    ROW(north, move, north, {0, -1}, "na sever"_k) \
    ROW(north_stay, move, north, {}, "na sever"_k) \
    ROW(south, move, south, {0, 1}, "na jih"_k) \
    ROW(west, move, west, {-1, 0}, "na západ"_k) \
    ROW(east, move, east, {1, 0}, "na východ"_k) \
    ROW(east_stay, move, east, {}, "na východ"_k) \
    ROW(up, move, up, {0, 0, 1}, "nahoru"_k) \
    ROW(down, move, down, {0, 0, 0}, "dolů"_k) \
    ROW(drop, action, drop, items::drop_dialog, "položit"_k) \
    ROW(take, action, take, items::take_dialog, "vzít"_k) \
    ROW(examine, action, examine, items::examine_dialog, "prozkoumat"_k) \
    ROW(use, action, use, items::use_dialog, "použít"_k) \
    ROW(attack, action, attack, items::attack_dialog, "zaútočit"_k) \
    ROW(hint, function_key, hint, route::hint_screen, AfterDialog::at_log_end, Trail::told) \
    ROW(save, function_key, save, route::save_dialog, AfterDialog::stay, Trail::told) \
    ROW(load, function_key, load, route::load_dialog, AfterDialog::at_log_end, Trail::told) \
    ROW(print, function_key, print, route::print_dialog, AfterDialog::stay, Trail::kept) \
    ROW(quit, function_key, quit, route::quit_dialog, AfterDialog::style_kept, Trail::kept) \
    // every row ends in a backslash, the last too, so that a row is added as one line
// clang-format on
