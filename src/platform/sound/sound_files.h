// Decoding of the game's sound files into mono 16-bit samples: RIFF WAVE (PCM), Creative Voice (VOC)
// and headerless unsigned 8-bit mono at 11 025 Hz for .snd files. A file that does not decode gives
// nothing, and the game goes on without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Mono 16-bit samples at a rate, decoded from a sound file.
// The longest a clip plays: the game's longest sound lasts seconds, so a file asking for more is cut.
inline constexpr int kMaxClipSeconds = 60;

struct SoundClip {
    int rate = 11025;
    std::vector<std::int16_t> samples;
    bool cut = false;  // the file held more than kMaxClipSeconds; the rest was dropped

    // How many more samples fit at the current rate.
    std::size_t room() const {
        const std::size_t most = static_cast<std::size_t>(rate) * kMaxClipSeconds;
        return samples.size() < most ? most - samples.size() : 0;
    }
};

std::optional<SoundClip> decode_sound(std::string_view file_name, std::string_view bytes);
std::optional<SoundClip> load_sound_file(const std::string& path);

}  // namespace platform
