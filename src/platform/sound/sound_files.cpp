/*
 * Turns WAV, VOC and raw .snd bytes into mono 16-bit clips. The ending of the file name alone
 * picks the decoder; the WAV and VOC decoders walk from block to block, check each stated length
 * against the bytes left, and hand sample data to two append helpers that average the channels.
 * The helpers stop when the clip has no room, and room depends on the rate, so the rate must be
 * set before samples are added. An overrunning length yields nullopt, an overlong sound its first
 * part with cut set.
 */
#include "platform/sound/sound_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace platform {

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;  // no sound of the game is near this

// Takes `n` more samples into the clip while it has room, and marks it cut where it has none.
bool take(SoundClip& clip, std::size_t n = 1) {
    // Nothing is added here: the caller appends after a true result, and after a false one decides
    // whether part of the n still goes in.
    if (clip.room() >= n) return true;
    clip.cut = true;
    return false;
}

// The unsigned casts keep bytes of 0x80 and above from sign-extending where char is signed; bytes
// 34 12 give 0x1234. The caller must know that at + 1 lies inside the view.
std::uint32_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}
std::uint32_t le24(std::string_view b, std::size_t at) {
    return le16(b, at) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16);
}
std::uint32_t le32(std::string_view b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

void append_u8(SoundClip& clip, std::string_view data, int channels) {
    // A frame is one byte per channel, and a partial frame at the end is dropped. channels must be
    // at least 1, or the loop would not advance.
    for (std::size_t i = 0; i + channels <= data.size(); i += channels) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += static_cast<std::uint8_t>(data[i + c]) - 128;
        if (!take(clip)) return;
        // The average lies in -128..127, so the result fits 16 bits. Stereo bytes 255 and 129
        // become 127 and 1, sum 128, average 64, sample 16384.
        clip.samples.push_back(static_cast<std::int16_t>(sum / channels * 256));
    }
}

void append_s16(SoundClip& clip, std::string_view data, int channels) {
    const std::size_t frame = 2u * channels;
    for (std::size_t i = 0; i + frame <= data.size(); i += frame) {
        int sum = 0;
        // le16 gives 0..65535; the narrowing cast restores the sign, so 0xFFFF counts as -1.
        for (int c = 0; c < channels; ++c) sum += static_cast<std::int16_t>(le16(data, i + 2 * c));
        if (!take(clip)) return;
        clip.samples.push_back(static_cast<std::int16_t>(sum / channels));
    }
}

std::optional<SoundClip> decode_wav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    int channels = 0, bits = 0, format = 0;
    SoundClip clip;
    bool have_format = false, have_data = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, as
        // adding a huge size to body might where size_t has 32 bits.
        if (size > b.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16 && !have_format) {  // a second one cannot change what was read
            format = static_cast<int>(le16(b, body));
            channels = static_cast<int>(le16(b, body + 2));
            clip.rate = static_cast<int>(le32(b, body + 4));
            bits = static_cast<int>(le16(b, body + 14));
            have_format = true;
        } else if (id == "data" && have_format) {
            // Checked before any sample is appended, because channels is a divisor and the rate
            // sets the clip's room. A stored rate too big for int turns negative and fails the
            // lower limit.
            if (format != 1 || channels < 1 || channels > 8 || clip.rate < 1000 || clip.rate > 192000)
                return std::nullopt;
            if (bits == 8) append_u8(clip, b.substr(body, size), channels);
            else if (bits == 16) append_s16(clip, b.substr(body, size), channels);
            else return std::nullopt;
            have_data = true;
        }
        // Chunks start on even offsets, so an odd body is followed by a padding byte: size 5 moves
        // on by 6. Chunks of other kinds are skipped the same way.
        at = body + size + (size & 1);
    }
    if (!have_data) return std::nullopt;
    return clip;
}

std::optional<SoundClip> decode_voc(std::string_view b) {
    static constexpr std::string_view kMagic = "Creative Voice File\x1A";
    if (b.size() < 26 || b.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    // The header says where the first block starts; an offset past the end skips the loop and ends
    // in nullopt.
    std::size_t at = le16(b, 20);
    SoundClip clip;
    bool any = false;
    while (at < b.size()) {
        const int type = static_cast<std::uint8_t>(b[at]);
        // The terminator is a lone byte without a length, so it must be recognised before four
        // header bytes are demanded.
        if (type == 0) break;
        if (at + 4 > b.size()) return std::nullopt;
        const std::uint32_t len = le24(b, at + 1);
        const std::size_t body = at + 4;
        if (len > b.size() - body) return std::nullopt;
        if (type == 1 && len >= 2) {  // sound data: time constant, packing, samples
            const int tc = static_cast<std::uint8_t>(b[body]);
            if (static_cast<std::uint8_t>(b[body + 1]) != 0) return std::nullopt;  // only plain 8-bit
            // tc is one byte, so the divisor stays within 1..256. A tc of 165 gives 1000000 / 91 =
            // 10989 samples a second.
            clip.rate = 1000000 / (256 - tc);
            append_u8(clip, b.substr(body + 2, len - 2), 1);
            any = true;
        } else if (type == 2) {  // continuation
            // Continued data carries no format of its own and keeps the current rate. It does not
            // set any, so a file without a sound data block is refused.
            append_u8(clip, b.substr(body, len), 1);
        } else if (type == 3 && len >= 3) {  // silence
            // Seven bytes ask for up to 65 536 samples: the clip's bound keeps a small file from asking
            // for minutes of them.
            std::size_t n = le16(b, body) + 1;
            // Silence that does not fit is shortened to the room left, possibly zero samples,
            // where refusing it would lose the sound before it.
            if (!take(clip, n)) n = clip.room();
            clip.samples.insert(clip.samples.end(), n, 0);
        } else if (type == 9 && len >= 12) {  // new-style sound data
            clip.rate = static_cast<int>(le32(b, body));
            const int bits = static_cast<std::uint8_t>(b[body + 4]);
            const int channels = static_cast<std::uint8_t>(b[body + 5]);
            const int codec = static_cast<int>(le16(b, body + 6));
            if (channels < 1 || clip.rate < 1000 || clip.rate > 192000) return std::nullopt;
            if (codec == 0 && bits == 8) append_u8(clip, b.substr(body + 12, len - 12), channels);
            else if (codec == 4 && bits == 16) append_s16(clip, b.substr(body + 12, len - 12), channels);
            else return std::nullopt;
            any = true;
        }
        // Unknown block types are stepped over by their length, which was checked above, so at
        // never passes the end.
        at = body + len;
    }
    if (!any) return std::nullopt;
    return clip;
}

// Only s is folded to lower case, and only its ASCII letters, so suffix must be given in lower
// case.
bool ends_with(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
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
        if (bytes.empty()) return std::nullopt;
        SoundClip clip;
        clip.rate = 11025;
        append_u8(clip, bytes, 1);
        return clip;
    }
    return std::nullopt;
}

std::optional<SoundClip> load_sound_file(const std::string& path) {
    // Only a regular file: a pipe would block the game, a device never end.
    const int fd = open_plain_file(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the read before any byte arrives; that is not the end of the
        // file, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        // Tested after the append, so bytes may exceed the bound by up to one buffer. What was
        // read is still decoded, and a WAV chunk reaching beyond it fails the length check.
        if (bytes.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    auto clip = decode_sound(path, bytes);
    if (clip && clip->cut)
        std::fprintf(stderr, "korvel: %s plays longer than %d s; only its first %d s are played\n",
                     path.c_str(), kMaxClipSeconds, kMaxClipSeconds);
    return clip;
}

}  // namespace platform
