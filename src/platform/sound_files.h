// Decoding of the game's sound files into mono 16-bit samples: RIFF WAVE (PCM), Creative Voice (VOC)
// and headerless unsigned 8-bit mono at 11 025 Hz for .snd files. A file that does not decode gives
// nothing, and the game goes on without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <cstdint>
#include <vector>

namespace platform {

// Mono 16-bit samples at a rate, decoded from a sound file.
struct SoundClip {
    int rate = 11025;
    std::vector<std::int16_t> samples;
};

std::optional<SoundClip> decode_sound(std::string_view file_name, std::string_view bytes);
std::optional<SoundClip> load_sound_file(const std::string& path);

}  // namespace platform
