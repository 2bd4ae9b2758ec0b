// The game's happy ending: the roll of the family, the city map and the thank-you screen; then the
// move log is deleted and the program ends with exit code 1 (the machine has ended on return).
#pragma once

#include "game/game.h"

namespace citymap {

void winning_sequence(game::Game& game);

}  // namespace citymap
