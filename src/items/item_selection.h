// The arrow-key cursor over the eleven inventory rows that the drop, take, use and attack dialogs share,
// and the key handling the examine dialog's own list loop borrows from it.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "items/item_table.h"
#include "platform/machine/whole_key.h"
#include "screen/text_styles.h"

namespace items {

// What the rows hold: the carried items (inventory panel) or the items lying here (items-here panel).
enum class SelectionRows { carried, lying_here };

constexpr int row_above(int row) { return row == 233 ? 363 : row - 13; }
constexpr int row_below(int row) { return row == 363 ? 233 : row + 13; }

// One key of a selection loop: Enter ends the loop (true); Up and Down animate the north and south key
// buttons and move the cursor with wrap-around; everything else is ignored.
bool selection_key(game::Game& game, platform::WholeKey key, std::int16_t& cursor);

// The speech's row of a selection, said when the frame comes to it: the label, or "prázdné" when empty,
// and where it stands ("3 z 11"); the first names what it is, a step over the list's end says so.
void say_row(game::Game& game, std::string_view label, std::int16_t row, std::int16_t from);

// The cursor loop of a list in the inventory panel, from its first row until Enter: draw_cursor(row)
// marks the cursor's row in the small font and colour 14 and returns the row's label (empty for an
// empty row), a key is read, draw_list() draws the list again and the key moves the cursor. Returns the
// cursor's row at Enter, or when the program has ended.
template <typename DrawCursor, typename DrawList>
std::int16_t cursor_loop(game::Game& game, DrawCursor&& draw_cursor, DrawList&& draw_list) {
    std::int16_t cursor = kFirstRow, said = 0;
    game.state.spoken_list.open = true;
    game.machine.reads_keys(platform::KeysRead::list);
    for (;;) {
        screen::use_small(game.graphics());
        game.graphics().set_colour(14);
        // The frame is said as its row's name, an empty row too.
        game.machine.speech_quiet(true);
        const std::string_view label = draw_cursor(cursor);
        game.machine.speech_quiet(false);
        if (cursor != said) say_row(game, label, cursor, said);
        said = cursor;
        const platform::WholeKey key = platform::read_whole_key(game.machine);
        if (game.machine.ended()) break;
        draw_list();
        if (selection_key(game, key, cursor)) break;
    }
    game.state.spoken_list.open = false;
    return cursor;
}

// Runs the selection from row 233 until Enter; returns the cursor's row then.
std::int16_t item_selection(game::Game& game, SelectionRows rows);

}  // namespace items
