// The puzzle chain played through: the winning walk with its outcomes and cues, and every way to lose
// ending in its dead end.
#include <gtest/gtest.h>

#include "harness.h"
#include "route/move_log.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

// Listed in play order: the test looks for each text from where the last one was found, so an
// entry out of order fails even though its text is somewhere in the transcript.
const char* const kOutcomes[] = {
    "Získal jsi celý milion $.",
    "červenou složku !",
    "Myslím, že ho můžeme škrtnout.",
    "revolver za 100 $.",
    "se nachází 40 zápalek.",
    "Bravo, T.K. je mrtev !",
    "Klíček pohodlně zapadl",
    "OK,jste propuštěn na kauci.",
    "Podpálil jsi vrt.",
    "Bravo ! Podařilo se ti zvítězit !",
    "Quillmoth.",
};

// Compared as a whole list, so number and order both count: the three ding.wav entries are three
// separate cues, and one cue more or less anywhere in the walk fails the test.
const char* const kCues[] = {"trh.snd",  "vystrel.snd", "silnice.wav", "ptaci.wav", "vybuch.snd",
                             "ding.wav", "ding.wav",    "uvod.voc",    "ding.wav"};

std::vector<std::string> cues_of(const harness::Run& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.transcript)
        if (line.rfind("cue ", 0) == 0) out.push_back(line.substr(4));
    return out;
}

}  // namespace

TEST(Story, TheWinningWalkEndsWithTheWinningSequence) {
    for (bool sound : {true, false}) {
        Sandbox box;
        if (sound) harness::write_sound_files(box);
        const auto r = box.run(KORVEL_BIN, to_the_well_ready() + burn_well() + closing_screens(), {"/B"});
        EXPECT_EQ(r.exit_code, 1) << r.err;
        int at = 0;
        for (const char* outcome : kOutcomes) {
            // ASSERT, because a failed search leaves a negative index in at, from which the next
            // search would start.
            at = r.find(outcome, at);
            ASSERT_GE(at, 0) << outcome;
        }
        // A won game leaves no move log behind, unlike the losses below, whose korvel.cfg is read
        // after the run.
        EXPECT_FALSE(r.exists("korvel.cfg"));
        EXPECT_EQ(r.transcript.back(), "exit 1");
        if (sound) {
            EXPECT_EQ(cues_of(r), std::vector<std::string>(std::begin(kCues), std::end(kCues)));
        } else {
            EXPECT_TRUE(cues_of(r).empty());
        }
        // the well is not drawn again once it burns
        EXPECT_LT(r.find("Právě nad jedním stojíš.", r.find("Podpálil jsi vrt.")), 0);
    }
}

// The roll's and the thanks' first lines start one blank row below the full-screen panel's inner ring:
// the rings (rows 7 to 13) and the row under them stay as the panel drew them, the same as on the map
// screen between, which has no text there, and the capitals begin on the row after. The thanks panel is
// drawn dotted over the map's.
TEST(Story, TheClosingScreensTextsLeaveThePanelsRingsWhole) {
    for (const char* language : {"--lang=cs", "--lang=en"}) {
        Sandbox box;
        // Only two of the three closing keys are sent, so the script runs out while the thanks are
        // on screen and the program exits with 0, not with the 1 of a finished win.
        const std::string script = to_the_well_ready() + burn_well() + "wait 500\nshot roll.png\n" +
                                   keys("Down") + "wait 500\nshot map.png\n" + keys("F1") +
                                   "wait 500\nshot thanks.png\n";
        const auto r = box.run(KORVEL_BIN, script, {"/B", language});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const harness::Shot map = box.shot("map.png");
        for (const char* name : {"roll.png", "thanks.png"}) {
            const harness::Shot shot = box.shot(name);
            int differing = 0, text_below = 0;
            // The map screen is the reference: 8 rows of 640 pixels, 5120 comparisons, must agree.
            // Row 15 must then differ somewhere, or a screen whose text was missing or placed
            // lower would pass too.
            for (int y = 7; y <= 14; ++y)
                for (int x = 0; x < 640; ++x) differing += shot.at(x, y) != map.at(x, y);
            for (int x = 0; x < 640; ++x) text_below += shot.at(x, 15) != map.at(x, 15);
            EXPECT_EQ(differing, 0) << name << " " << language;
            EXPECT_GT(text_below, 0) << name << " " << language;
        }
    }
}

namespace {

// After a loss only F1, F2, F4 and F10 answer: every other key does nothing, and each of the four
// opens its screen (answered with N where it asks).
std::string dead_end_probe() {
    // The dead keys go first, while no dialog is open to take them. F1 needs one more key to close
    // the hint, and the n after F2, F4 and F10 declines, so the game is still running for the next
    // key.
    return keys("Up") + keys("Down") + keys("Left") + keys("Right") + keys("N") + keys("D") + keys("P") +
           keys("V") + keys("R") + keys("O") + keys("T") + keys("F3") + keys("F1") + any_key() + keys("F2") +
           keys("n") + keys("F4") + keys("n") + keys("F10") + keys("n");
}

// The argument from is the transcript index of the losing text. The load and item dialogs are
// ruled out only after it, since the walk up to the loss may have used both. A failed ASSERT
// leaves this helper only; the calling test carries on.
void expect_dead_end(const harness::Run& r, const std::string& log_before_probe, const std::string& where,
                     int from) {
    ASSERT_GE(from, 0) << where;
    EXPECT_EQ(r.exit_code, 0) << where << r.err;
    EXPECT_EQ(r.file("korvel.cfg"), log_before_probe) << where;              // nothing moved or acted
    EXPECT_TRUE(r.has("\"Čekám na stisk libovolné klávesy...\"")) << where;  // the hint
    EXPECT_TRUE(r.has("\"Chceš uložit\"")) << where;
    EXPECT_TRUE(r.has("\"Chceš vytisknout\"")) << where;
    EXPECT_TRUE(r.has("\"Chceš ukončit hru?\"")) << where;
    EXPECT_LT(r.find("\"Chceš načíst\"", from), 0) << where;
    EXPECT_LT(r.find("\"Vyber si věc,\"", from), 0) << where;
}

std::string log_of(std::initializer_list<std::array<int, 3>> cells) {
    std::string s;
    for (const auto& c : cells) s += route::log_line(c[0], c[1], c[2]);
    return s;
}

// Writes the file p into the given sandbox, so the script must be run in that same box. Loading
// replaces the log: korvel.cfg then starts with the loaded cell, and the fresh game's 16 5 1 is
// gone.
std::string load(const Sandbox& box, int x, int y, int z) {
    box.write("p", route::log_line(x, y, z));
    return kStart + keys("F3") + keys("a") + "type p\n" + keys("Enter");
}

}  // namespace

TEST(Story, EveryDeadlyPlaceIsADeadEndOnArrival) {
    struct Case {
        std::array<int, 3> from;
        const char* key;
        std::array<int, 3> to;
        const char* last;
    };
    for (const Case& c : {Case{{5, 3, 1}, "Up", {5, 2, 1}, "Jsi mrtev !!"},
                          Case{{10, 7, 1}, "Left", {9, 7, 1}, "Jsi mrtev !!"},
                          Case{{14, 9, 1}, "Left", {13, 9, 1}, "Jsi mrtev !!"},
                          Case{{17, 9, 1}, "Down", {17, 10, 1}, "právě se té kliky držíš. Jsi mrtev!!"},
                          Case{{18, 9, 1}, "Down", {18, 10, 1}, "špitále na kraji města. Jsi mrtev!!"},
                          Case{{22, 7, 1}, "Right", {23, 7, 1}, "Jsi mrtev !!"},
                          Case{{22, 8, 1}, "Right", {23, 8, 1}, "Jsi mrtev !!"},
                          Case{{23, 11, 0}, "Right", {24, 11, 0}, "Jsi mrtev !!"}}) {
        Sandbox box;
        const auto r = box.run(
            KORVEL_BIN, load(box, c.from[0], c.from[1], c.from[2]) + keys(c.key) + dead_end_probe(), {"/B"});
        const std::string where = std::to_string(c.to[0]) + "," + std::to_string(c.to[1]);
        EXPECT_TRUE(r.has(std::string("\"") + c.last + "\"")) << where;
        expect_dead_end(r, log_of({c.from, c.to}), where, r.find(std::string("\"") + c.last + "\""));
    }
}

TEST(Story, TheRedFolderInTheOfficeGetsThePlayerShot) {
    Sandbox box;
    harness::write_sound_files(box);
    // The newspaper office is left out, so the folder is still carried: from 22,3,1 the walk goes
    // south to 22,9,1, west to 16,9,1, north to 16,6,1 and east to the office at 18,6,1.
    const std::string walk =
        kStart + to_postwoman() + postwoman_to_flat() + tear_sofa() + south(6) + west(6) + north(3) + east(2);
    const auto r = box.run(KORVEL_BIN, walk + dead_end_probe(), {"/B"});
    const int shot = r.find("\"T.K. spatřil červenou složku a\"");
    ASSERT_GE(shot, 0);
    EXPECT_GE(
        r.find("text 260 405 font=5 size=0 colour=1 justify=1,1 \"vybrázdnil do tebe plný zásobník.\"", shot),
        0);
    int shots = 0;
    const int hint = r.find("\"Čekám na stisk libovolné klávesy...\"", shot);
    // Counts the shots between the losing text and the hint that the probe opens later. Without a
    // hint the end index would be negative, the loop would not run and the count would fail.
    for (int i = shot; i < hint; ++i) shots += r.transcript[i] == "cue vystrel.snd";
    EXPECT_EQ(shots, 3);
    const std::string log = r.file("korvel.cfg");
    expect_dead_end(r, log, "office", shot);
    // "18 6 1" with its CR LF makes 8 bytes, so this is the log's last line: after all the probe's
    // keys the player is still in the office.
    EXPECT_EQ(log.substr(log.size() - 8), route::log_line(18, 6, 1));
}

TEST(Story, LossesThroughADialogLeaveADeadEnd) {
    struct Case {
        const char* name;
        std::string walk;
        const char* text;
    };
    const std::string rich = kStart + to_postwoman() + rob_postwoman();  // at (18,8,1) with 1 000 000 $
    const Case cases[] = {
        {"empty revolver",
         rich + south() + east(2) + south(3) + west() + south() + buy_revolver() + pick("O", revolver) +
             any_key() + north() + east(2) + kiosk_to_office() + shoot_tk(),
         "T.K. tě bezmilosti odstřelil !"},
        {"cigarettes", rich + south() + east(2) + south(3) + east() + buy("3"), "Jsi mrtvý !"},
        {"rat",
         kStart + south(4) + east(2) + east(2) + east(2) + south() + keys("D") + south() + east() +
             pick("T", brute_force) + any_key(),
         "odsouzen k trestu smrti."},
    };
    for (const Case& c : cases) {
        Sandbox box;
        // Each walk is played twice in separate sandboxes. The log of the run without the probe is
        // the expected value for the run with it, so a line added by a probe key shows up as a
        // difference.
        const auto first = box.run(KORVEL_BIN, c.walk, {"/B"});
        ASSERT_TRUE(first.has(std::string("\"") + c.text + "\"")) << c.name << first.err;
        const std::string log = first.file("korvel.cfg");
        Sandbox again;
        const auto r = again.run(KORVEL_BIN, c.walk + dead_end_probe(), {"/B"});
        expect_dead_end(r, log, c.name, r.find(std::string("\"") + c.text + "\""));
    }
}

TEST(Story, LitteringInThePatrolledStreetsIsAnArrest) {
    // The rubbish from the waste bin, thrown away at (16,6,1): that place stays usable, the first
    // patrolled place entered afterwards is a dead end.
    const std::string rubbish = kStart + to_postwoman() + postwoman_to_flat() + keys("R") + keys("Enter") +
                                keys("o") + keys("a");  // examine the bin, the rubbish detail, take it
    const std::string to_16_6 = south(6) + west(6) + north(3);
    Sandbox box;
    const std::string walk = rubbish + to_16_6 + pick("P", 6) + any_key();
    const auto arrested = box.run(KORVEL_BIN, walk + east(), {"/B"});
    EXPECT_TRUE(arrested.has("\"Zahodil jsi odpadky.\""));
    const std::string log = arrested.file("korvel.cfg");
    EXPECT_EQ(log.substr(log.size() - 8), route::log_line(17, 6, 1));  // (16,6,1) still lets him walk
    Sandbox again;
    // The log must end at 16,7,1, directly south of 16,6,1, so the Left key before Down takes the
    // player nowhere.
    const auto r = again.run(KORVEL_BIN, walk + west() + south() + dead_end_probe(), {"/B"});
    expect_dead_end(r, r.file("korvel.cfg"), "patrolled", r.find("\"Zahodil jsi odpadky.\""));
    const std::string end = r.file("korvel.cfg");
    EXPECT_EQ(end.substr(end.size() - 8), route::log_line(16, 7, 1));
}

TEST(Story, EveryDialogEndsWithTheInventoryAndTheTrailAndTheBirdsSingAgain) {
    Sandbox box;
    harness::write_sound_files(box);
    box.write("p", route::log_line(6, 5, 1));
    const auto r = box.run(KORVEL_BIN, load(box, 6, 5, 1) + pick("V", 0) + pick("P", 0), {"/B"});
    int birds = 0;
    for (const std::string& line : r.transcript) birds += line == "cue ptaci.wav";
    EXPECT_EQ(birds, 3);  // the load, the take, the drop: three arrivals
    // The load restarts the log, and the take and the drop each enter the same place again with a
    // line of their own.
    EXPECT_EQ(r.file("korvel.cfg"), log_of({{6, 5, 1}, {6, 5, 1}, {6, 5, 1}}));
}
