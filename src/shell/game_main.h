// The game from its first screen: start-up in its order, the start values and the main loop that runs
// the place procedure of the current position over and over.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/machine/machine.h"

namespace shell {

// Exit code for a position that is no place of the world (the main loop would find nothing to run).
inline constexpr int kNoPlaceExitCode = 70;

// Both return once the machine has ended: only the machine's end ends the game.
void run_game(platform::Machine& m, const std::vector<std::string>& parameters);
void start_values(game::Game& game);
void main_loop(game::Game& game);

}  // namespace shell
