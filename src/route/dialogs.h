// The function-key dialogs on the move log: save, load, print and quit, and the small prompts they share.
#pragma once

#include <cstdint>

#include "route/move_log.h"

namespace route {

// Each ends with the trail display and returns the last logged position it left behind.
LoggedPosition save_dialog(game::Game& game, int panel_colour);
LoggedPosition load_dialog(game::Game& game, int panel_colour);
LoggedPosition print_dialog(game::Game& game, int panel_colour);
// Returns only on a no; a yes ends the program.
LoggedPosition quit_dialog(game::Game& game, int panel_colour);

bool yes_no_prompt(game::Game& game, int y);  // true for yes
void key_click(game::Game& game, int frequency);
std::uint8_t any_key_wait(game::Game& game);  // reads one code

}  // namespace route
