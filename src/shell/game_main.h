// The game from its first screen: start-up in its order, the start values and the main loop that runs
// the place procedure of the current position over and over.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/game.h"

namespace shell {

// Exit code for a position that is no place of the world (the main loop would find nothing to run).
inline constexpr int kNoPlaceExitCode = 70;

[[noreturn]] void run_game(platform::Machine& m, const std::vector<std::string>& parameters);
void start_values(Game& game);
[[noreturn]] void main_loop(Game& game);

}  // namespace shell
