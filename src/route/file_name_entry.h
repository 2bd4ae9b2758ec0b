// The file-name entry of the save and load dialogs, and the two-line notice with the any-key wait that
// every refusal of those dialogs and of the print dialog shows in the dialog panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace route {

// The typed name in Kamenický bytes, 1 to 8 of them; nothing when the entry ended with its error
// message, already shown and waited for (the dialog then ends with the trail display).
std::optional<std::string> file_name_entry(shell::Game& game, int panel_colour);

// Dialog panel, two lines in the script style, the closing line, the any-key wait.
void notice(shell::Game& game, int panel_colour, std::string_view line1, std::string_view line2);

}  // namespace route
