// The generated sound set: each file decodes with the game's own decoder to its rate and length, the
// bytes are the same on every build, and the sound check plays from the player's folder or, when that
// holds none of the files, from the installed sound folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "game/game.h"
#include "game/pointer.h"
#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "platform/printing/printer.h"
#include "platform/sound/sound_files.h"
#include "read_all.h"
#include "shell/sound_check.h"
#include "sounds/sound_set.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

const sounds::SoundEntry& entry_of(const std::string& name) {
    for (const auto& s : sounds::kSoundSet)
        if (name == s.name) return s;
    throw std::runtime_error(name);
}

}  // namespace

TEST(SoundSet, EveryFileDecodesWithTheGamesDecoderToItsRateAndLength) {
    for (const auto& entry : sounds::kSoundSet) {
        const auto clip = platform::load_sound_file(std::string(SOUNDS_DIR) + "/" + entry.name);
        ASSERT_TRUE(clip) << entry.name;
        EXPECT_EQ(clip->rate, entry.rate) << entry.name;
        EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(entry.samples())) << entry.name;
        int peak = 0;
        for (std::int16_t v : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 20000) << entry.name;  // loud enough to hear, and not silence by mistake
        EXPECT_LT(std::abs(clip->samples.back()), 300) << entry.name;  // ends faded out, without a click
    }
    // The game waits for a cue: the title tune is short, and the three shots in a row stay under 2 s.
    const auto& tune = entry_of("uvod.voc");
    EXPECT_GE(tune.length_ms, 5000);
    EXPECT_LE(3 * entry_of("vystrel.snd").length_ms, 2000);
    for (const auto& entry : sounds::kSoundSet)
        EXPECT_LE(entry.length_ms, entry.format == sounds::Format::voc ? 8000 : 3000) << entry.name;
}

TEST(SoundSet, TheSameBytesOnEveryBuild) {
    const std::pair<const char*, std::uint64_t> kChecksums[] = {
        {"uvod.voc", 0x8001c68cacebf6faull},   {"silnice.wav", 0x0449039a8b58c467ull},
        {"wenby.wav", 0x2f2b87fe726066a8ull},  {"kasel.wav", 0xe36a45b90e2a510full},
        {"ptaci.wav", 0x11b681b2e85ea05cull},  {"ding.wav", 0xa0e6e663a09cf6bdull},
        {"trh.snd", 0x0d33b227b972d128ull},    {"vystrel.snd", 0x90f2188ef4e397e6ull},
        {"vybuch.snd", 0xd371ed7204b877e8ull},
    };
    for (const auto& [name, sum] : kChecksums)
        EXPECT_EQ(fnv1a(harness::read_all(fs::path(SOUNDS_DIR) / name)), sum) << name;
}

namespace {

// A backend that only records the clips it is asked to play.
class RecordingBackend final : public platform::Backend {
public:
    explicit RecordingBackend(std::vector<std::size_t>& played, bool audio)
        : played_(played), audio_(audio) {}
    platform::Adapter adapter() override { return platform::Adapter::vga; }
    bool open_graphics() override { return true; }
    void pump(platform::InputSink&, int) override {}
    bool present(platform::Machine&, bool) override { return true; }
    std::int64_t ticks_ms() override { return 0; }
    platform::WallClock wall_clock() override { return {}; }
    void speaker(int) override {}
    bool audio_available() override { return audio_; }
    void play(const platform::SoundClip& clip) override { played_.push_back(clip.samples.size()); }

private:
    std::vector<std::size_t>& played_;
    bool audio_;
};

// A valid sound file of `samples` samples of silence in the format.
std::string tiny_file(sounds::Format format, std::size_t samples) {
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 255);
        return out;
    };
    const std::string data(samples, char(128));
    switch (format) {
    case sounds::Format::wav:
        return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(11025, 4) +
               le(11025, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4) + data;
    case sounds::Format::voc:
        return std::string("Creative Voice File\x1a") + le(26, 2) + le(0x010A, 2) + le(0x1129, 2) + '\x01' +
               le(samples + 2, 3) + char(165) + '\0' + data + '\0';
    case sounds::Format::snd: break;
    }
    return data;
}

}  // namespace

TEST(SoundSet, ThePlayersOwnSetWinsAndAnEmptyFolderFallsBackToTheInstalledOne) {
    const std::size_t installed = entry_of("ptaci.wav").samples();
    constexpr std::size_t kOwn = 5;  // the player's own files: five samples each
    struct Case {
        const char* what;
        int own_files;  // how many of the nine lie in the game's folder
        bool installed_set, audio;
        std::vector<std::size_t> played;  // sample counts of the clips played for one ptaci.wav cue
    };
    const Case kCases[] = {
        {"the player's nine", 9, true, true, {kOwn}},      {"an empty folder", 0, true, true, {installed}},
        {"a partial set stays silent", 8, true, true, {}}, {"nothing installed", 0, false, true, {}},
        {"no audio output", 0, true, false, {}},
    };
    const fs::path old_dir = fs::current_path();
    for (const Case& c : kCases) {
        const fs::path dir =
            fs::temp_directory_path() / ("korvel-sounds-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        fs::current_path(dir);
        int n = 0;
        for (const auto& entry : sounds::kSoundSet) {
            if (n++ == c.own_files) break;
            // ptaci.wav is fifth: with eight of nine it is there, and still nothing plays
            std::ofstream(entry.name, std::ios::binary) << tiny_file(entry.format, kOwn);
        }
        std::vector<std::size_t> played;
        platform::Machine machine(std::make_unique<RecordingBackend>(played, c.audio), nullptr,
                                  platform::Transcript{});
        game::Game game(machine);
        shell::sound_check(game, c.installed_set ? SOUNDS_DIR : (dir / "none").string());
        game::play_cue(game, "ptaci.wav");
        EXPECT_EQ(played, c.played) << c.what;
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }
}
