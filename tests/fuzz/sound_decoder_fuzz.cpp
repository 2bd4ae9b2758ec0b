// Any bytes as a sound file of one kind (SOUND_FILE_NAME: a .wav, .voc or .snd name; one program
// each): the decoder gives a clip at a sane rate or nothing, and reads nothing outside the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "platform/sound/sound_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name = SOUND_FILE_NAME;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto clip = platform::decode_sound(name, bytes);
    if (!clip) return 0;
    FUZZ_CHECK(clip->rate > 0 && clip->rate <= 1000000);
    // No more samples than the file's bytes could hold: one a byte, or a silence block's 65 536 for
    // its 7 bytes.
    FUZZ_CHECK(clip->samples.size() <= bytes.size() + 65536 * (bytes.size() / 7));
    if (name.ends_with(".snd")) FUZZ_CHECK(clip->rate == 11025 && clip->samples.size() == bytes.size());
    return 0;
}
