// The five item dialogs of the action buttons. Each ends with the inventory panel and the trail.
#pragma once

#include "game/game.h"

namespace items {

void drop_dialog(game::Game& game);
void take_dialog(game::Game& game);
void examine_dialog(game::Game& game);
void use_dialog(game::Game& game);
void attack_dialog(game::Game& game);

}  // namespace items
