#include "items/item_selection.h"

#include "items/inventory.h"
#include "items/item_table.h"
#include "screen/main_screen.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace items {

namespace {

void animate_key_button(shell::Game& game, int y1, int y2, std::string_view arrow) {
    screen::key_button(game.g(), 565, y1, 575, y2, {11, 1, 1, 1}, arrow);
    screen::redraw_captions_under(game.g(), 565, y1, 575, y2);
    game.m.delay(50);
    const int fill = game.s.button_colour;
    screen::key_button(game.g(), 565, y1, 575, y2, {fill, 11, 11, 11}, arrow);
    screen::redraw_captions_under(game.g(), 565, y1, 575, y2);
}

bool filled(const shell::Game& game, SelectionRows rows, Item i) {
    if (rows == SelectionRows::carried) return game.s.items.is_carried(i);
    const shell::Position& p = game.s.position;
    return game.s.items.lies_at(i, p.x, p.y, p.z);
}

}  // namespace

bool selection_key(shell::Game& game, std::uint8_t key, std::int16_t& cursor) {
    if (key != 0) return key == 13;
    key = game.m.read_key();
    game.s.last_key = key;
    if (key == 72) {
        animate_key_button(game, 390, 415, "\x18");
        cursor = static_cast<std::int16_t>(row_above(cursor));
    } else if (key == 80) {
        animate_key_button(game, 430, 455, "\x19");
        cursor = static_cast<std::int16_t>(row_below(cursor));
    }
    return false;
}

std::int16_t item_selection(shell::Game& game, SelectionRows rows) {
    platform::Graphics& g = game.g();
    std::int16_t cursor = kFirstRow;
    for (;;) {
        screen::use_small(g);
        g.set_colour(14);
        const int k = row_index(cursor);
        // Brute force never lies anywhere, so the take dialog leaves its row bare.
        const bool bare = rows == SelectionRows::lying_here && k == index(Item::brute_force);
        if (!bare) {
            const ItemInfo& i = kItemTable[static_cast<std::size_t>(k)];
            const RowText text =
                filled(game, rows, i.item) ? row_text(i.label, kHighlightFrames) : kEmptyMarker;
            g.out_text_xy(567, cursor, text.view());
        }
        const std::uint8_t key = game.m.read_key();
        game.s.last_key = key;
        if (rows == SelectionRows::carried) draw_inventory_panel(game);
        else draw_items_here_panel(game);
        if (selection_key(game, key, cursor)) return cursor;
    }
}

}  // namespace items
