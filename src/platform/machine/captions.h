// The captions of the sounds (--captions), for a player who cannot hear them: a few words in brackets
// for each sound file the game plays and one for the speaker's signal, in the chosen language.
#pragma once

#include <string_view>

namespace platform {

// Kamenický; a file the game does not know is captioned as a sound.
std::string_view cue_caption(std::string_view file_name);
std::string_view speaker_caption();

}  // namespace platform
