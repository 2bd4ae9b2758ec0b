// The item table and the three ways items are shown: the inventory panel, the items-here panel of the
// take dialog, and the items-here listing under a place's description.
#pragma once

#include "shell/game.h"

namespace items {

void clear_placements(ItemState& state);
void place_starting_items(ItemState& state);

void draw_inventory_panel(shell::Game& game);
void draw_items_here_panel(shell::Game& game);
void list_items_here(shell::Game& game);

}  // namespace items
