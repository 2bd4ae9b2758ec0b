/*
 * Decodes a sound file into a mono 16-bit clip. load_sound_file gathers the bytes, decode_sound
 * chooses a decoder by the name's ending, and the WAV and VOC decoders step through the blocks,
 * passing sample data to append_u8 or append_s16, which mix the channels down to one. Each block's
 * stated length is compared with the bytes left before its body is used; one that overruns gives
 * nullopt for the whole file, and samples already decoded go with it.
 */
#include "platform/sound_files.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// As many samples as the largest sound file read (64 MiB) can hold as 16-bit data.
constexpr std::size_t kMaxClipSamples = std::size_t{32} << 20;

std::uint32_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}
// Needs three readable bytes from at. The top one is widened to 32 bits before the shift: 56 34 12
// gives 0x123456.
std::uint32_t le24(std::string_view b, std::size_t at) {
    return le16(b, at) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16);
}
std::uint32_t le32(std::string_view b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

void append_u8(SoundClip& clip, std::string_view data, int channels) {
    // Both the step and the divisor are channels, so callers must pass at least 1. Bytes left over
    // after the last whole frame are ignored.
    for (std::size_t i = 0; i + channels <= data.size(); i += channels) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += static_cast<std::uint8_t>(data[i + c]) - 128;
        // Unsigned 8-bit sound rests at 128, which was subtracted above: byte 0 becomes -32768,
        // 128 becomes 0 and 255 becomes 32512.
        clip.samples.push_back(static_cast<std::int16_t>(sum / channels * 256));
    }
}

void append_s16(SoundClip& clip, std::string_view data, int channels) {
    const std::size_t frame = 2u * channels;
    for (std::size_t i = 0; i + frame <= data.size(); i += frame) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += static_cast<std::int16_t>(le16(data, i + 2 * c));
        // Summing in int leaves space for the channels before the division, which rounds toward
        // zero: 100 and -103 sum to -3 and give -1.
        clip.samples.push_back(static_cast<std::int16_t>(sum / channels));
    }
}

std::optional<SoundClip> decode_wav(std::string_view b) {
    // Twelve bytes cover both tags and the size between them. That size is not consulted; the walk
    // is bounded by the bytes really present.
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    int channels = 0, bits = 0, format = 0;
    SoundClip clip;
    bool have_format = false, have_data = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // body is at most b.size() here, thanks to the loop condition, so the difference cannot
        // wrap below zero.
        if (size > b.size() - body) return std::nullopt;
        // Sixteen bytes reach exactly to the end of the bits field at offset 14. Longer format
        // chunks are accepted and their extra bytes skipped.
        if (id == "fmt " && size >= 16 && !have_format) {  // a second one cannot change what was read
            format = static_cast<int>(le16(b, body));
            channels = static_cast<int>(le16(b, body + 2));
            clip.rate = static_cast<int>(le32(b, body + 4));
            bits = static_cast<int>(le16(b, body + 14));
            have_format = true;
        } else if (id == "data" && have_format) {
            // A data chunk is decoded only once the format is known; one that comes earlier is
            // passed over. Format 1 is plain PCM, the only kind the append helpers can read.
            if (format != 1 || channels < 1 || channels > 8 || clip.rate < 1000 || clip.rate > 192000)
                return std::nullopt;
            if (bits == 8) append_u8(clip, b.substr(body, size), channels);
            else if (bits == 16) append_s16(clip, b.substr(body, size), channels);
            else return std::nullopt;
            have_data = true;
        }
        // The low bit of size adds the padding byte after an odd chunk: size 7 advances by 8. At
        // the end of the file this may step past the last byte, which just ends the loop.
        at = body + size + (size & 1);
    }
    if (!have_data) return std::nullopt;
    return clip;
}

std::optional<SoundClip> decode_voc(std::string_view b) {
    static constexpr std::string_view kMagic = "Creative Voice File\x1A";
    // The 26 bytes make sure the start offset at byte 20 can be read.
    if (b.size() < 26 || b.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    std::size_t at = le16(b, 20);
    SoundClip clip;
    bool any = false;
    while (at < b.size()) {
        const int type = static_cast<std::uint8_t>(b[at]);
        // Type 0 ends the file and has no length field, hence the test before the four-byte header
        // check.
        if (type == 0) break;
        if (at + 4 > b.size()) return std::nullopt;
        const std::uint32_t len = le24(b, at + 1);
        const std::size_t body = at + 4;
        if (len > b.size() - body) return std::nullopt;
        if (type == 1 && len >= 2) {  // sound data: time constant, packing, samples
            const int tc = static_cast<std::uint8_t>(b[body]);
            if (static_cast<std::uint8_t>(b[body + 1]) != 0) return std::nullopt;  // only plain 8-bit
            // The divisor runs from 256 down to 1 and is never zero; a tc of 131 gives 1000000 /
            // 125 = 8000.
            clip.rate = 1000000 / (256 - tc);
            append_u8(clip, b.substr(body + 2, len - 2), 1);
            any = true;
        } else if (type == 2) {  // continuation
            // Appended at the rate already set and always as 8-bit mono. It leaves any alone, so
            // continuation by itself does not make a clip.
            append_u8(clip, b.substr(body, len), 1);
        } else if (type == 3 && len >= 3) {  // silence
            // Seven bytes ask for up to 65 536 samples: bound the whole clip as a file's size bounds
            // the sound data, or a small file could ask for more memory than the machine has.
            const std::size_t n = le16(b, body) + 1;
            // Tested before the insert, so the memory is never requested. The longest silence is
            // 65 536 samples: 512 of them fill an empty clip exactly, and one more refuses the
            // file.
            if (clip.samples.size() + n > kMaxClipSamples) return std::nullopt;
            clip.samples.insert(clip.samples.end(), n, 0);
        } else if (type == 9 && len >= 12) {  // new-style sound data
            clip.rate = static_cast<int>(le32(b, body));
            const int bits = static_cast<std::uint8_t>(b[body + 4]);
            const int channels = static_cast<std::uint8_t>(b[body + 5]);
            const int codec = static_cast<int>(le16(b, body + 6));
            // A rate above the int range arrives negative and is refused by the lower limit.
            if (channels < 1 || clip.rate < 1000 || clip.rate > 192000) return std::nullopt;
            if (codec == 0 && bits == 8) append_u8(clip, b.substr(body + 12, len - 12), channels);
            else if (codec == 4 && bits == 16) append_s16(clip, b.substr(body + 12, len - 12), channels);
            else return std::nullopt;
            any = true;
        }
        at = body + len;
    }
    // Reached with any false when the file held only silence, continuation or unknown blocks, or
    // none.
    if (!any) return std::nullopt;
    return clip;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
        // Folds the name only, so .WAV matches while suffix itself must be lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<SoundClip> decode_sound(std::string_view file_name, std::string_view bytes) {
    if (ends_with(file_name, ".wav")) return decode_wav(bytes);
    if (ends_with(file_name, ".voc")) return decode_voc(bytes);
    if (ends_with(file_name, ".snd")) {
        // With no header to check, emptiness is the only ground for refusal; otherwise each byte
        // is one sample.
        if (bytes.empty()) return std::nullopt;
        SoundClip clip;
        clip.rate = 11025;
        append_u8(clip, bytes, 1);
        return clip;
    }
    return std::nullopt;
}

std::optional<SoundClip> load_sound_file(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.append(buf, n);
        // The test follows the append, so the buffer may end slightly above the bound, and the
        // part read goes on to the decoder.
        if (bytes.size() > (64u << 20)) break;  // no sound of the game is anywhere near this
    }
    std::fclose(f);
    return decode_sound(path, bytes);
}

}  // namespace platform
