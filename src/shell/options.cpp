#include "shell/options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace shell {

namespace {

struct ColourOption {
    std::string_view name;
    int colour;
};

// Tested in this order, each overriding the one before: the lowest given wins, whatever the order on
// the command line.
// clang-format off
constexpr std::array<ColourOption, 9> kColourOptions = {{
    {"/MONO", 0}, {"/Z", 2}, {"/MZ", 3}, {"/C", 4}, {"/F", 5}, {"/H", 6}, {"/SM", 9}, {"/SC", 12}, {"/SF", 13},
}};
// clang-format on

}  // namespace

GameOptions parse_game_options(const std::vector<std::string>& parameters) {
    const std::size_t n = std::min<std::size_t>(parameters.size(), 4);
    auto given = [&](std::string_view option) {
        for (std::size_t i = 0; i < n; ++i)
            if (parameters[i] == option) return true;
        return false;
    };
    GameOptions o;
    o.mouse = given("/M");
    o.skip_opening = given("/B");
    o.screen_saver = given("/S");
    for (const ColourOption& c : kColourOptions)
        if (given(c.name)) o.colour = c.colour;
    return o;
}

}  // namespace shell
