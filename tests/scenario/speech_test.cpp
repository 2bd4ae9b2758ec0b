// Speech as a blind player meets it: each screen update said once as a `say` line, the speech keys
// answered and kept from the game, and the synthesized voice written to a WAV file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"
#include "route/move_log.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

std::vector<std::string> said(const harness::Run& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.transcript)
        if (line.rfind("say \"", 0) == 0) out.push_back(line.substr(5, line.size() - 6));
    return out;
}

// The script that loads a saved position holding one place, from the start place.
std::string load_position(const Sandbox& box, int x, int y, int z) {
    box.write("p", route::log_line(x, y, z));
    return kStart + "key F3\nkey a\ntype p\nkey Enter\n";
}

const std::string kStartPlace =
    "Nacházíš se v Korvelu. Budovy a la babylónská věž, auta, co se jen stěží vtěsnají na přeplněnou "
    "silnici. Zkrátka Amerika !";

}  // namespace

TEST(Speech, EachScreenUpdateIsSaidOnce) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> last;  // the last utterances of the run, in order
        std::size_t total = 0;          // all of them, the first screen's included; 0: any number
    };
    const Case cases[] = {
        {"back at the start place: its position and description",
         kStart + south() + north(),
         {"16,6,1. Nacházíš se v Korvelu. Stojíš před budovou Brannok oil. Sídlo T.K., pyšně připomíná "
          "obyčejným smrtelníkům, kdo je tady pánem a je trnem všem počestným občanům. Vchod do tohoto domu "
          "hrůzy je na východě.",
          "16,5,1. " + kStartPlace}},
        {"the items lying at a place, after its description",
         kStart + south(4) + east(),
         {"17,9,1. Nacházíš se v Korvelu. Na jihu stojí pozemkový úřad Orwina Tasse. Je to velká skleněná "
          "budova se státní vlajkou. Vidíš tyto věci: plechovku,"}},
        {"a dialog, and nothing when it closes on the same place",
         kStart + keys("V") + keys("Esc"),
         {"Vyber si věc, kterou chceš vzít. Výběr proveď pohybem šipek v okénku s věcmi a potvrď Entrem."}},
        {"the row a selection marks",
         kStart + keys("O") + south(2),
         {"Vyber si věc, kterou chceš použít. Výběr proveď pohybem šipek v okénku s nasbíranými věcmi a "
          "potvrď Entrem.",
          "Hrubá síla"}},
        {"a refusal",
         kStart + to_postwoman() + keys("O") + south(2) + keys("Enter"),
         {"Hrubá síla", "Nelze ! Čekám na stisk libovolné klávesy."}},
        {"the yes/no prompt, once however long it blinks",
         kStart + keys("F10") + "wait 3000\n",
         {"Chceš ukončit hru? (Ano / Ne)"},
         2},
    };
    for (const Case& c : cases) {
        const auto r = harness::korvel(c.script, {"--speech", "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        const auto s = said(r);
        ASSERT_GE(s.size(), c.last.size()) << c.name;
        if (c.total) {
            EXPECT_EQ(s.size(), c.total) << c.name;
        }
        EXPECT_EQ(std::vector<std::string>(s.end() - static_cast<std::ptrdiff_t>(c.last.size()), s.end()),
                  c.last)
            << c.name;
    }
}

TEST(Speech, TheFirstScreenEndsWithTheStartPlace) {
    const auto s = said(harness::korvel(kStart, {"--speech", "/B"}));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].rfind("Aktuální pozice. F1. Bližší informace.", 0), 0u) << s[0];
    const std::string end = "16,5,1. Hrubá síla. " + kStartPlace;
    EXPECT_EQ(s[0].substr(s[0].size() - end.size()), end);
}

TEST(Speech, F6SaysTheWaysAndActionsOfTheLiveButtons) {
    struct Case {
        const char* place;
        int x, y;  // a place to load, or 0 for the start
        std::string walk;
        const char* said;
    };
    const Case cases[] = {
        {"the start place", 0, 0, "",
         "Můžeš jít na sever a na jih. Můžeš položit, vzít, prozkoumat, zaútočit a použít."},
        {"the postwoman's street", 0, 0, to_postwoman(),
         "Můžeš jít na jih. Můžeš položit, vzít, prozkoumat, zaútočit a použít."},
        {"the police checkpoint before the bail", 11, 7, "", "Odsud nevede žádná cesta. Můžeš použít."},
        {"the pool", 5, 2, "", "Odsud nevede žádná cesta."},
    };
    for (const Case& c : cases) {
        Sandbox box;
        const std::string to = c.x ? load_position(box, c.x, c.y, 1) : kStart + c.walk;
        const auto r = box.run(KORVEL_BIN, to + keys("F6"), {"--speech", "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.place << r.err;
        const auto s = said(r);
        ASSERT_FALSE(s.empty()) << c.place;
        EXPECT_EQ(s.back(), c.said) << c.place;
    }
}

TEST(Speech, F7SaysWhatIsCarriedAndF5SaysTheLastAgain) {
    const auto r = harness::korvel(
        kStart + keys("F7") + to_postwoman() + rob_postwoman() + keys("F7") + keys("F5"), {"--speech", "/B"});
    const auto s = said(r);
    ASSERT_GE(s.size(), 3u);
    EXPECT_NE(std::find(s.begin(), s.end(), "Neseš: Hrubá síla."), s.end());
    EXPECT_EQ(s[s.size() - 2], "Neseš: Hrubá síla a Peníze. Máš 1000000 dolarů.");
    EXPECT_EQ(s.back(), s[s.size() - 2]);
}

TEST(Speech, TheSpeechKeysNeverReachTheGame) {
    // An extended key answers the yes/no prompt with yes; F6 with speech does not.
    const std::string script = kStart + keys("F10") + keys("F6") + keys("n");
    const auto spoken = harness::korvel(script, {"--speech", "/B"});
    EXPECT_EQ(spoken.exit_code, 0) << spoken.err;
    EXPECT_EQ(said(spoken).back(),
              "Můžeš jít na sever a na jih. Můžeš položit, vzít, prozkoumat, zaútočit a použít.");
    const auto silent = harness::korvel(script, {"/B"});
    EXPECT_EQ(silent.exit_code, 1);  // the quit confirmed: play without speech is unchanged
    EXPECT_TRUE(said(silent).empty());
}

TEST(Speech, TheWinningWalkIsSaidToItsLastScreen) {
    const auto r = harness::korvel(to_the_well_ready() + burn_well() + closing_screens(), {"--speech", "/B"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    const auto s = said(r);
    std::size_t at = 0;
    for (const char* text : {"Získal jsi celý milion $.", "Bravo, T.K. je mrtev !", "Podpálil jsi vrt.",
                             "Bravo ! Podařilo se ti zvítězit !", "Quillmoth."}) {
        while (at < s.size() && s[at].find(text) == std::string::npos) ++at;
        EXPECT_LT(at, s.size()) << text;
    }
}

#ifdef KORVEL_SPEECH
namespace {

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

Wav read_wav(const std::string& bytes) {
    Wav w;
    auto u = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0)
        return w;
    w.channels = static_cast<int>(u(22, 2));
    w.rate = static_cast<int>(u(24, 4));
    w.bits = static_cast<int>(u(34, 2));
    const std::size_t n = std::min<std::size_t>(u(40, 4), bytes.size() - 44) / 2;
    for (std::size_t i = 0; i < n; ++i) w.samples.push_back(static_cast<std::int16_t>(u(44 + 2 * i, 2)));
    return w;
}

double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

}  // namespace

TEST(Speech, TheWavHoldsRealSpeechThatGrowsWithTheText) {
    // One F6 answer, then two: the second run says more and its file is longer by about as much.
    Sandbox one, two;
    const std::string script = load_position(one, 5, 2, 1);
    two.write("p", route::log_line(5, 2, 1));
    const auto a = one.run(KORVEL_BIN, script + keys("F6"), {"--speech-wav=a.wav", "/B"});
    const auto b = two.run(KORVEL_BIN, script + keys("F6") + keys("F6"), {"--speech-wav=a.wav", "/B"});
    ASSERT_EQ(a.exit_code, 0) << a.err;
    ASSERT_EQ(b.exit_code, 0) << b.err;
    EXPECT_EQ(a.err, "");
    const Wav wa = read_wav(a.file("a.wav")), wb = read_wav(b.file("a.wav"));
    EXPECT_EQ(wa.channels, 1);
    EXPECT_EQ(wa.bits, 16);
    ASSERT_GT(wa.rate, 8000);
    const double seconds = double(wa.samples.size()) / wa.rate;
    EXPECT_GT(seconds, 5.0);            // the first screen is long
    EXPECT_GT(rms(wa.samples), 500.0);  // a voice, not silence
    const double more = double(wb.samples.size() - wa.samples.size()) / wa.rate;
    EXPECT_GT(more, 0.8) << "one F6 answer, \"Odsud nevede žádná cesta.\", lasts about a second";
    EXPECT_LT(more, 4.0);
    const std::vector<std::int16_t> tail(wb.samples.end() - static_cast<std::ptrdiff_t>(wb.rate * 0.8),
                                         wb.samples.end());
    EXPECT_GT(rms(tail), 300.0);
}
#endif
