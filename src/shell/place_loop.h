// The place procedure every place is run by: draw it, then poll keyboard and mouse and offer each key
// or click to the place's handler lists until one of them leaves the place.
#pragma once

#include "game/game.h"
#include "world/place_table.h"

namespace shell {

void run_place(game::Game& game, const world::Place& place);
// One pass of the place loop (exposed for tests).
void place_loop_pass(game::Game& game, const world::Place& place);

}  // namespace shell
