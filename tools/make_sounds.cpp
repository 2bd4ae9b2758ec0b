// Writes the game's nine sound files, synthesized, into a folder: the same bytes on every build.
//   make_sounds DIR
#include <cstdio>
#include <string>

#include "sounds/voices.h"

using namespace sounds;

namespace {

// The bytes are split off by shifts, low byte first, so the files do not depend on the byte order
// of the building machine.
std::string le16(unsigned v) { return {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255)}; }
std::string le24(unsigned v) { return le16(v & 0xFFFF) + static_cast<char>((v >> 16) & 255); }
std::string le32(unsigned v) { return le16(v & 0xFFFF) + le16(v >> 16); }

long rounded(double x) { return x < 0 ? -static_cast<long>(0.5 - x) : static_cast<long>(x + 0.5); }

std::string unsigned8(const Buffer& b) {
    std::string out;
    for (double v : b.s) {
        // Silence is 128, 1.0 gives 255 and -1.0 gives 1; the clamp keeps a sample outside -1..1
        // from wrapping round.
        const long q = 128 + rounded(v * 127);
        out += static_cast<char>(q < 0 ? 0 : q > 255 ? 255 : q);
    }
    return out;
}

std::string signed16(const Buffer& b) {
    std::string out;
    for (double v : b.s) {
        long q = rounded(v * 32767);
        q = q < -32768 ? -32768 : q > 32767 ? 32767 : q;
        // Going through unsigned keeps the two's complement bits, so -1 is written as FF FF.
        out += le16(static_cast<unsigned>(q) & 0xFFFF);
    }
    return out;
}

std::string wav_file(const Buffer& b) {
    const std::string data = signed16(b);
    // 36 counts the bytes between the RIFF size field and the samples: 4 for WAVE, 24 for the
    // format chunk and 8 for the data chunk's header.
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(b.rate) +
           le32(b.rate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
}

// A voice file of one 8-bit sound data block (type 1) and the terminator.
std::string voc_file(const Buffer& b) {
    const std::string data = unsigned8(b);
    // The block length counts the two bytes ahead of the samples. The rate comes from
    // kVocTimeConstant, not b.rate, so a voc entry must use kVocRate.
    return std::string("Creative Voice File\x1a") + le16(26) + le16(0x010A) + le16(0x1129) + '\x01' +
           le24(data.size() + 2) + static_cast<char>(kVocTimeConstant) + '\0' + data + '\0';
}

// A name that matches no line here falls through to the explosion, so a new table entry needs its
// own line.
Buffer synthesize(const SoundEntry& entry) {
    const std::string name = entry.name;
    if (name == "uvod.voc") return title_tune(entry);
    if (name == "silnice.wav") return car(entry);
    if (name == "wenby.wav") return faint(entry);
    if (name == "kasel.wav") return cough(entry);
    if (name == "ptaci.wav") return birds(entry);
    if (name == "ding.wav") return bell(entry);
    if (name == "trh.snd") return tear(entry);
    if (name == "vystrel.snd") return shot(entry);
    return explosion(entry);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds DIR\n");
        return 2;
    }
    for (const SoundEntry& entry : kSoundSet) {
        const Buffer b = synthesize(entry);
        const std::string bytes = entry.format == Format::wav   ? wav_file(b)
                                  : entry.format == Format::voc ? voc_file(b)
                                                                : unsigned8(b);
        const std::string path = std::string(argv[1]) + "/" + entry.name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
