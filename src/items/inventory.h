// The item table and the three ways items are shown: the inventory panel, the items-here panel of the
// take dialog, and the items-here listing under a place's description.
#pragma once

#include "game/game.h"

namespace items {

void clear_placements(game::ItemState& state);
void place_starting_items(game::ItemState& state);

void draw_inventory_panel(game::Game& game);
void draw_items_here_panel(game::Game& game);
void list_items_here(game::Game& game);

}  // namespace items
