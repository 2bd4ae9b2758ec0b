// The file-name entry of the save and load dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"

namespace route {

// The typed name in Kamenický bytes, 1 to 8 of them; nothing when the entry ended with its error
// message, already shown and waited for (the dialog then ends with the trail display).
std::optional<std::string> file_name_entry(game::Game& game, int panel_colour);

}  // namespace route
