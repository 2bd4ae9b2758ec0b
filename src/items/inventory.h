// The item table and the three ways items are shown: the inventory panel, the items-here panel of the
// take dialog, and the items-here listing under a place's description.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace items {

void clear_placements(game::ItemState& state);
void place_starting_items(game::ItemState& state);

void draw_inventory_panel(game::Game& game);
void draw_items_here_panel(game::Game& game);
void list_items_here(game::Game& game);
// The words of that listing after its heading, in the table's order: in Czech each as the game's
// reference data gives it; in a translation the names as a sentence ("the keys," "the rat" "and the
// money.").
std::vector<std::string> words_listed_here(const game::Game& game);

}  // namespace items
