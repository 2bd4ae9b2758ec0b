/*
 * Moves a cursor over the eleven inventory rows with the arrow keys and gives back the row on
 * which Enter was pressed. item_selection hands two callbacks to cursor_loop, one marking the
 * cursor's row and one repainting the list; the loop passes each key to selection_key and each new
 * row to say_row for the speech. The list must already be on the screen when item_selection is
 * called, as it is repainted only after a key.
 */
#include "items/item_selection.h"

#include "items/inventory.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace items {

using namespace platform::literals;

namespace {

// The arrow key buttons move the cursor here, so they are drawn pressed as in play.
void animate_key_button(game::Game& game, screen::Button arrow) {
    screen::redraw_button(game.graphics(), screen::button(arrow), game.state.button_colour, true);
    game.machine.delay(50);
    screen::redraw_button(game.graphics(), screen::button(arrow), game.state.button_colour, false);
}

bool filled(const game::Game& game, SelectionRows rows, Item i) {
    if (rows == SelectionRows::carried) return game.state.items.is_carried(i);
    const game::Position& p = game.state.position;
    return game.state.items.lies_at(i, p.x, p.y, p.z);
}

}  // namespace

bool selection_key(game::Game& game, platform::WholeKey key, std::int16_t& cursor) {
    // A character key can only confirm. Extended keys are told apart by the flag, so a scan code
    // equal to Enter's code would not end the loop.
    if (!key.extended) return key.code == platform::kEnter;
    if (key.code == platform::kScanUp) {
        animate_key_button(game, screen::Button::north);
        cursor = static_cast<std::int16_t>(row_above(cursor));
    } else if (key.code == platform::kScanDown) {
        animate_key_button(game, screen::Button::south);
        cursor = static_cast<std::int16_t>(row_below(cursor));
    }
    return false;
}

void say_row(game::Game& game, std::string_view label, std::int16_t row, std::int16_t from) {
    game::SpokenList& spoken = game.state.spoken_list;
    spoken.row = label.empty() ? platform::tr("prázdné"_k) : label;
    // Rows are counted from 1 for the listener: row 233 has index 0 and is said as "1 z 11".
    spoken.place =
        std::to_string(row_index(row) + 1) + std::string(platform::tr(" z "_k)) + std::to_string(kItemCount);
    // cursor_loop starts with 0, which is no row, so this marks the first announcement. The next
    // two cases are the wraps from 363 to 233 and back.
    if (from == 0) game.machine.speech_note(platform::tr("Na řádku:"_k));
    else if (from == kLastRow && row == kFirstRow)
        game.machine.speech_note(platform::tr("Znovu od začátku."_k));
    else if (from == kFirstRow && row == kLastRow)
        game.machine.speech_note(platform::tr("Znovu od konce."_k));
    game.machine.speech_note(std::string(spoken.row) + ", " + spoken.place);
}

std::int16_t item_selection(game::Game& game, SelectionRows rows) {
    const auto draw_cursor = [&](std::int16_t cursor) -> std::string_view {
        const int k = row_index(cursor);
        // Brute force never lies anywhere, so the take dialog leaves its row bare.
        if (rows == SelectionRows::lying_here && k == index(Item::brute_force)) return {};
        const ItemInfo& i = kItemTable[static_cast<std::size_t>(k)];
        // An empty row still gets the triangles, so the cursor stays visible there.
        const bool full = filled(game, rows, i.item);
        game.graphics().out_text_xy(
            screen::kInventoryTextX, cursor,
            (full ? row_text(platform::tr(i.label), kHighlightFrames) : kEmptyMarker).view());
        return full ? platform::tr(i.label) : std::string_view();
    };
    const auto draw_list = [&] {
        if (rows == SelectionRows::carried) draw_inventory_panel(game);
        else draw_items_here_panel(game);
    };
    return cursor_loop(game, draw_cursor, draw_list);
}

}  // namespace items
