// Whether the sound cues can play, and from where: the nine sound files of the game's folder (a
// player's own set), or, when the folder holds none of them, those of the installed sound folder.
// Without a whole set or without an audio output, all cues are off for the whole run.
#pragma once

#include <string>

#include "game/game.h"

namespace shell {

void sound_check(game::Game& game, const std::string& installed_folder);

}  // namespace shell
