// The trail in the dialog panel (one white dot per logged position) and the proverb hint.
#pragma once

#include <string>

#include "route/move_log.h"

namespace route {

// Draws the dialog panel and the dots of the whole log; returns the last logged position.
LoggedPosition trail_display(game::Game& game, int panel_colour);
// What the trail shows, for the speech: "Trasa, 12 kroků, od 16,5,1 do 18,8,1." (Kamenický).
std::string trail_summary(game::Game& game);
// A proverb picked at random, the any-key wait, then the trail.
LoggedPosition hint_screen(game::Game& game, int panel_colour);

}  // namespace route
