// The about and story screens shown once at start-up unless /B is given.
#pragma once

#include "shell/game.h"

namespace shell {

void about_and_story(Game& game);

}  // namespace shell
