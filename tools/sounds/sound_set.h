// The game's nine sound files as the generator makes them: name, format, sample rate and length. The
// generator writes exactly these, and the tests decode them back against the same table.
#pragma once

#include <array>

namespace sounds {

enum class Format { voc, wav, snd };

// A voice file block stores its rate as a time constant: rate = 1 000 000 / (256 - constant).
constexpr int kVocTimeConstant = 211;
constexpr int kVocRate = 1000000 / (256 - kVocTimeConstant);  // 22 222 Hz
constexpr int kWavRate = 22050;
constexpr int kSndRate = 11025;  // what the game takes a headerless .snd file to be

struct SoundEntry {
    const char* name;
    Format format;
    int rate;
    int length_ms;
    constexpr int samples() const { return static_cast<int>(static_cast<long>(rate) * length_ms / 1000); }
};

constexpr std::array<SoundEntry, 9> kSoundSet = {{
    {"uvod.voc", Format::voc, kVocRate, 6400},     // the title tune
    {"silnice.wav", Format::wav, kWavRate, 3000},  // a car driving off
    {"wenby.wav", Format::wav, kWavRate, 1900},    // a groan and a fall
    {"kasel.wav", Format::wav, kWavRate, 1300},    // a cough
    {"ptaci.wav", Format::wav, kWavRate, 2000},    // birdsong at the ranch
    {"ding.wav", Format::wav, kWavRate, 1800},     // a bell
    {"trh.snd", Format::snd, kSndRate, 800},       // fabric torn
    {"vystrel.snd", Format::snd, kSndRate, 600},   // a revolver shot; three in a row stay under 2 s
    {"vybuch.snd", Format::snd, kSndRate, 2500},   // the oil well exploding
}};

}  // namespace sounds
