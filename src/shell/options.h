// The DOS-style options of the game: looked for among the first four parameters, each matching only
// when a whole parameter equals it exactly, in upper case.
#pragma once

#include <string>
#include <vector>

namespace shell {

struct GameOptions {
    bool mouse = false;         // /M
    bool skip_opening = false;  // /B
    bool screen_saver = false;  // /S
    int colour = 1;             // panel and button colour
};

GameOptions parse_game_options(const std::vector<std::string>& parameters);

}  // namespace shell
