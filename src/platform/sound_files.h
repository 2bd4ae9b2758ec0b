// Decoding of the game's sound files into mono 16-bit samples: RIFF WAVE (PCM), Creative Voice (VOC)
// and headerless unsigned 8-bit mono at 11 025 Hz for .snd files. A file that does not decode gives
// nothing, and the game goes on without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/backend.h"

namespace platform {

std::optional<SoundClip> decode_sound(std::string_view file_name, std::string_view bytes);
std::optional<SoundClip> load_sound_file(const std::string& path);

}  // namespace platform
