// The place procedure's steps that a place's event adds to: T.K.'s office chooses its text (and the
// player is shot when he carries the red folder), the ranch front plays birdsong, the postwoman's street
// shows the postwoman, and the oil well starts the winning sequence once it burns.
#pragma once

#include "game/game.h"
#include "world/place_table.h"

namespace shell {

void draw_place_text(game::Game& game, const world::Place& place);      // step 2 of the place procedure
void after_items_listing(game::Game& game, const world::Place& place);  // pointer still hidden
void on_arrival(game::Game& game, const world::Place& place);           // just before the place loop
void every_pass(game::Game& game, const world::Place& place);           // after the click step

}  // namespace shell
