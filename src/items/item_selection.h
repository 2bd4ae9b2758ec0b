// The arrow-key cursor over the eleven inventory rows that the drop, take, use and attack dialogs share,
// and the key handling the examine dialog's own list loop borrows from it.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "platform/keys.h"

namespace items {

// What the rows hold: the carried items (inventory panel) or the items lying here (items-here panel).
enum class SelectionRows { carried, lying_here };

constexpr int row_above(int row) { return row == 233 ? 363 : row - 13; }
constexpr int row_below(int row) { return row == 363 ? 233 : row + 13; }

// One key of a selection loop: Enter ends the loop (true); Up and Down animate the north and south key
// buttons and move the cursor with wrap-around; everything else is ignored.
bool selection_key(game::Game& game, platform::WholeKey key, std::int16_t& cursor);

// Runs the selection from row 233 until Enter; returns the cursor's row then.
std::int16_t item_selection(game::Game& game, SelectionRows rows);

// The speech's row of a selection, said when the frame comes to it: the label, or "prázdné" when empty;
// the first names what it is.
void say_row(game::Game& game, std::string_view label, bool first);

}  // namespace items
