// What the route dialogs write in the dialog panel: a fresh panel with lines of the script font in
// yellow, 30 px apart from y 30, and the notice that closes a refusal with the any-key wait.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/game.h"

namespace route {

void script_panel(game::Game& game, int panel_colour, std::initializer_list<std::string_view> lines);
// Two script lines, the closing line, the any-key wait.
void notice(game::Game& game, int panel_colour, std::string_view line1, std::string_view line2);

}  // namespace route
