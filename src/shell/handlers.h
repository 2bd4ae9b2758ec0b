// The button handlers of the place loop: each works by its key or by a click strictly inside its
// rectangle, draws its button pressed and released, and moves, opens a dialog or ends the place.
#pragma once

#include "game/game.h"
#include "screen/layout.h"
#include "world/place_table.h"

namespace shell {

inline constexpr int kNoKey = -1;

// Offers a key (the plain code for the letter list, the scan code for the arrow list, or kNoKey in
// the click step) to one handler: first its key part, then its pointer part.
void offer(game::Game& game, world::Handler handler, int key);

// The button of the layout a handler presses: its keys, its rectangle, its look.
const screen::ButtonLayout& button_of(world::Handler handler);

}  // namespace shell
