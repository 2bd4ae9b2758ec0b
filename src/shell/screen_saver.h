// The idle check of the place loop and the screen saver it starts (only with /S).
#pragma once

#include "game/game.h"

namespace shell {

void idle_check(game::Game& game);
void screen_saver(game::Game& game);

}  // namespace shell
