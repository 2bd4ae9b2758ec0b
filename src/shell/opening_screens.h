// The about and story screens shown once at start-up unless /B is given.
#pragma once

#include "game/game.h"

namespace shell {

void about_and_story(game::Game& game);

}  // namespace shell
