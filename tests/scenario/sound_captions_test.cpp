// Captions of the sounds (--captions) as the transcript writes them: each cue followed by its caption,
// a run of the speaker's clicks captioned once, nothing without the option.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "harness.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

// The caption of each sound file, in each language, as a player is to read it.
const std::map<std::string, std::map<std::string, std::string>> kCaptions = {
    {"cs",
     {{"trh.snd", "[trhání látky]"},
      {"vystrel.snd", "[výstřel]"},
      {"silnice.wav", "[motor auta]"},
      {"ptaci.wav", "[zpěv ptáků]"},
      {"vybuch.snd", "[výbuch]"},
      {"ding.wav", "[zvonek]"},
      {"uvod.voc", "[znělka]"}}},
    {"en",
     {{"trh.snd", "[cloth tearing]"},
      {"vystrel.snd", "[gunshot]"},
      {"silnice.wav", "[car engine]"},
      {"ptaci.wav", "[birdsong]"},
      {"vybuch.snd", "[explosion]"},
      {"ding.wav", "[bell]"},
      {"uvod.voc", "[theme tune]"}}},
};

int count_lines(const harness::Run& r, const std::string& line) {
    int n = 0;
    for (const std::string& l : r.transcript) n += l == line;
    return n;
}

}  // namespace

TEST(SoundCaptions, EachCueOfTheWinningWalkIsFollowedByItsCaption) {
    for (const auto& [lang, captions] : kCaptions) {
        Sandbox box;
        harness::write_sound_files(box);
        const auto r = box.run(KORVEL_BIN, to_the_well_ready() + burn_well() + closing_screens(),
                               {"/B", "--captions", "--lang=" + lang});
        ASSERT_EQ(r.exit_code, 1) << r.err;
        int cues = 0;
        for (std::size_t i = 0; i < r.transcript.size(); ++i) {
            const std::string& line = r.transcript[i];
            if (line.rfind("cue ", 0) != 0) continue;
            ++cues;
            ASSERT_LT(i + 1, r.transcript.size());
            EXPECT_EQ(r.transcript[i + 1], "caption \"" + captions.at(line.substr(4)) + "\"") << lang;
        }
        EXPECT_EQ(cues, 9) << lang;
        // The other lines of the transcript are those of a run without captions.
        const auto plain = box.run(KORVEL_BIN, to_the_well_ready() + burn_well() + closing_screens(),
                                   {"/B", "--lang=" + lang});
        std::vector<std::string> without;
        for (const std::string& line : r.transcript)
            if (line.rfind("caption ", 0) != 0) without.push_back(line);
        EXPECT_EQ(without, plain.transcript) << lang;
    }
}

TEST(SoundCaptions, ARunOfClicksIsOneBeepAndAFunctionKeyAnother) {
    Sandbox box;
    // The about screen types its lines out, a click a letter, one after the other: one signal.
    const auto about = box.run(KORVEL_BIN, kStart + "wait 10000\n", {"--captions"});
    int tones = 0;
    for (const std::string& l : about.transcript) tones += l.rfind("tone ", 0) == 0;
    EXPECT_GT(tones, 50);
    EXPECT_EQ(count_lines(about, "caption \"[pípnutí]\""), 1);
    // F4 clicks, and its prompt ticks at each blink while it waits: one signal, however long it waits.
    const auto f4 = box.run(KORVEL_BIN, kStart + "key F4\nwait 5000\nkey n\n", {"/B", "--captions"});
    const int click = f4.find("tone 800 50");
    ASSERT_GT(click, 0);
    EXPECT_EQ(f4.transcript[static_cast<std::size_t>(click - 1)], "caption \"[pípnutí]\"");
    EXPECT_GT(f4.find("tone 5000 5", f4.find("tone 5000 5") + 1), 0);  // it blinked more than once
    EXPECT_EQ(count_lines(f4, "caption \"[pípnutí]\""), 1);
    // A key a while after the prompt is a signal again.
    const auto again =
        box.run(KORVEL_BIN, kStart + "key F4\nkey n\nwait 1000\nkey F4\nkey n\n", {"/B", "--captions"});
    EXPECT_EQ(count_lines(again, "caption \"[pípnutí]\""), 2);
    EXPECT_FALSE(box.run(KORVEL_BIN, kStart + "key F4\nkey n\n", {"/B"}).has("caption "));
}
