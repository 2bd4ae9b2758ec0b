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

// How many of the sound files open in `folder` (empty: the game's folder); all are tried, nothing is read.
std::size_t files_present(const std::string& folder) {
    std::size_t present = 0;
    for (const char* name : kSoundFiles) {
        platform::InputFile f;
        if (f.open(folder.empty() ? name : folder + "/" + name) == 0) ++present;
        f.close();
    }
    return present;
}
}  // namespace

void sound_check(game::Game& game, const std::string& installed_folder) {
    const std::size_t own = files_present("");
    game.state.sound_off = own != kSoundFiles.size();
    // A partial set of the player's own stays silent, as it always has; only an empty folder falls back.
    if (own == 0 && !installed_folder.empty() && files_present(installed_folder) == kSoundFiles.size()) {
        game.state.sound_off = false;
        game.machine.set_sound_folder(installed_folder);
    }
    if (!game.machine.audio_available()) game.state.sound_off = true;
}

}  // namespace shell
