#include "shell/sound_check.h"

#include <array>

#include "platform/files.h"

namespace shell {

namespace {
// The built-in player stands in for the external one, so only the sound files themselves are looked for.
constexpr std::array<const char*, 9> kSoundFiles = {
    "uvod.voc", "silnice.wav", "wenby.wav",   "kasel.wav",  "ptaci.wav",
    "ding.wav", "trh.snd",     "vystrel.snd", "vybuch.snd",
};
}  // namespace

void sound_check(game::Game& game) {
    game.s.sound_off = false;
    for (const char* name : kSoundFiles) {  // all are tried; nothing is read from them
        platform::InputFile f;
        if (f.open(name) != 0) game.s.sound_off = true;
        f.close();
    }
    if (!game.m.audio_available()) game.s.sound_off = true;
}

}  // namespace shell
