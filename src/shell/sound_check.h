// Whether the sound cues can play: every sound file must be in the current directory and there must
// be an audio output; otherwise all cues are off for the whole run.
#pragma once

#include "game/game.h"

namespace shell {

void sound_check(game::Game& game);

}  // namespace shell
