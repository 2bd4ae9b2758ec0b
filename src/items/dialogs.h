// The five item dialogs of the action buttons. Each ends with the inventory panel and the trail.
#pragma once

#include "shell/game.h"

namespace items {

void drop_dialog(shell::Game& game);
void take_dialog(shell::Game& game);
void examine_dialog(shell::Game& game);
void use_dialog(shell::Game& game);
void attack_dialog(shell::Game& game);

}  // namespace items
