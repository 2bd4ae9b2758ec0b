// The idle check of the place loop and the screen saver it starts (only with /S).
#pragma once

#include "shell/game.h"

namespace shell {

void idle_check(Game& game);
void screen_saver(Game& game);

}  // namespace shell
