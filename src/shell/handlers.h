// The button handlers of the place loop: each works by its key or by a click strictly inside its
// rectangle, draws its button pressed and released, and moves, opens a dialog or ends the place.
#pragma once

#include "game/game.h"
#include "world/place_table.h"

namespace shell {

inline constexpr int kNoKey = -1;

// Offers a key (the plain code for the letter list, the scan code for the arrow list, or kNoKey in
// the click step) to one handler: first its key part, then its pointer part.
void offer(game::Game& game, world::Handler handler, int key);

// The handler's key and rectangle, for tests and for the dispatch.
struct HandlerButton {
    world::Handler handler;
    int key1, key2;      // the plain letters (capital, small) or the scan code twice
    int x1, y1, x2, y2;  // pointer rectangle, strictly inside counts
};
const HandlerButton& button_of(world::Handler handler);

}  // namespace shell
