// The about and story screens at start-up, and the screen saver of /S, as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::string kAboutMark = "\"plně česká\"";
const std::string kStoryFirst = "\"Tato logická textová hra se zabývá\"";
const std::string kStoryLast = "\"zločinů litovat, záleží jenom na Vás !\"";
const std::string kPrompt = "\"Čekám na stisknutí libovolné klávesy...\"";
const std::string kMainScreen = "\"Aktuální\"";  // the first caption the main screen draws
const std::string kSaverMark = "\"Quillmoth\"";
const std::string kSaverStart = "--clock=1993-12-21T10:05:50";

int count(const harness::Run& r, const std::string& needle) {
    int n = 0;
    for (const std::string& line : r.transcript) n += line.find(needle) != std::string::npos;
    return n;
}

int lines_in(const std::string& log) {
    int n = 0;
    for (std::size_t i = log.find("\r\n"); i != std::string::npos; i = log.find("\r\n", i + 2)) ++n;
    return n;
}

// The quoted string of a transcript text line.
std::string quoted(const std::string& line) {
    const std::size_t open = line.find('"');
    return line.substr(open + 1, line.size() - open - 2);
}

int pixels_of(const harness::Shot& s, int colour) {
    int n = 0;
    for (std::uint8_t p : s.px) n += p == colour;
    return n;
}

TEST(OpeningScreens, AnArrowKeyClosesTheAboutScreenAndTheStoryStillWaits) {
    harness::Sandbox box;
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\nkey Down\nshot a.png\n");
    EXPECT_EQ(r.exit_code, 0);
    const int about = r.find(kAboutMark);
    const int story = r.find(kStoryFirst);
    ASSERT_GE(about, 0);
    ASSERT_GT(story, about);
    EXPECT_GT(r.find(kPrompt, r.find(kStoryLast)), story);
    EXPECT_FALSE(r.has(kMainScreen));
    // The story panel covers what the about panel left black.
    const harness::Shot a = box.shot("a.png");
    EXPECT_EQ(a.at(40, 440), 1);
    EXPECT_EQ(a.at(600, 30), 1);
}

TEST(OpeningScreens, TheStoryKeyIsSwallowedWholeAndPlayBegins) {
    harness::Sandbox box;
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\nkey Down\nkey Up\nshot a.png\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_GT(r.find(kMainScreen), r.find(kStoryLast));
    EXPECT_EQ(lines_in(r.file("korvel.cfg")), 1);  // the Up arrow moved no one
}

TEST(OpeningScreens, WithSlashBTheMainScreenFollowsTheIntroAtOnce) {
    harness::Sandbox box;
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\n", {"/B"});
    EXPECT_FALSE(r.has(kAboutMark));
    EXPECT_FALSE(r.has(kStoryFirst));
    EXPECT_FALSE(r.has("tone 2000"));
    const int graphics = r.find("mode graphics");
    ASSERT_GE(graphics, 0);
    ASSERT_LT(graphics + 1, static_cast<int>(r.transcript.size()));
    EXPECT_NE(r.transcript[graphics + 1].find(kMainScreen), std::string::npos);
}

TEST(OpeningScreens, TheTitleIsTypedOneCharacterToACellWithAClickEach) {
    harness::Sandbox box;
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\nkey Enter\n");
    EXPECT_EQ(count(r, "tone 2000 3"), 52);
    std::string typed[2];
    int at = 0;
    for (int row = 0; row < 2; ++row) {
        for (int i = 1; i <= 26; ++i) {
            const std::string head = "text " + std::to_string(115 + 15 * i) + " " +
                                     std::to_string(80 + 20 * row) +
                                     " font=2 size=6 colour=14 justify=0,2 \"";
            at = r.find(head, at);
            ASSERT_GE(at, 0) << head;
            ASSERT_LT(at + 1, static_cast<int>(r.transcript.size()));
            EXPECT_EQ(r.transcript[at + 1], "tone 2000 3") << "after character " << i << " of row " << row;
            typed[row] += quoted(r.transcript[at]);
        }
    }
    EXPECT_EQ(typed[0], "Logická textová hra Korvel");
    EXPECT_EQ(typed[1].front(), ' ');
    EXPECT_EQ(typed[1].back(), ' ');
    EXPECT_GT(r.find(kAboutMark), -1);
}

TEST(OpeningScreens, TheIntroCuePlaysBeforeThePromptOnlyWithSound) {
    const std::string last_notice = "text 320 390 font=2 size=4 colour=14 justify=1,1";
    {
        harness::Sandbox box;
        const harness::Run r = box.run(KORVEL_BIN, "key Enter\nkey Enter\n");
        const int notice = r.find(last_notice);
        ASSERT_GE(notice, 0);
        EXPECT_NE(
            r.transcript[notice + 1].find("text 320 455 font=2 size=4 colour=10 justify=1,1 " + kPrompt),
            std::string::npos);
        EXPECT_FALSE(r.has("cue uvod.voc"));
    }
    {
        harness::Sandbox box;
        harness::write_sound_files(box);
        const harness::Run r = box.run(KORVEL_BIN, "key Enter\nkey Enter\n");
        const int notice = r.find(last_notice);
        ASSERT_GE(notice, 0);
        EXPECT_EQ(r.transcript[notice + 1], "cue uvod.voc");
        EXPECT_NE(r.transcript[notice + 2].find(kPrompt), std::string::npos);
    }
}

// The intro key and the start-up take no virtual time but the 10 ms pause of /B, so the place loop's
// idle reference is 10:05:50.01 and the first wait ends at 10:06:20.91.
TEST(ScreenSaver, StartsThirtyOneSecondsAfterThePlaceWasEntered) {
    harness::Sandbox box;
    // The second shot at 10:06:21.96 falls inside the saver's first one-second pause.
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\nwait 30900\nshot a.png\nwait 1050\nshot b.png\n",
                                   {"/B", "/S", kSaverStart});
    EXPECT_EQ(r.exit_code, 0);
    const harness::Shot a = box.shot("a.png");
    const harness::Shot b = box.shot("b.png");
    EXPECT_GT(pixels_of(a, 1), 100000);  // the blue panels of the play screen
    EXPECT_EQ(pixels_of(b, 1), 0);
    EXPECT_GT(pixels_of(b, 11), 0);
    EXPECT_GT(pixels_of(b, 14), 0);
    EXPECT_GT(pixels_of(b, 10), 0);
    // The first time it shows is the second it started in.
    const int time = r.find("font=2 size=6 colour=11 justify=1,1 \"10: 6:21\"");
    ASSERT_GE(time, 0);
    EXPECT_NE(r.transcript[time + 1].find("font=2 size=6 colour=14 justify=1,1 \"21.12.1993\""),
              std::string::npos);
    EXPECT_NE(r.transcript[time + 2].find("font=2 size=6 colour=10 justify=1,1 " + kSaverMark),
              std::string::npos);
    EXPECT_FALSE(r.has("\"10: 6:20\""));
}

// Each second the saver erases its three logos and the band under them that holds their texts; a
// text reaching out of the band would leave pixels behind, cycle after cycle.
TEST(ScreenSaver, EachCycleErasesTheTextsOfTheOneBefore) {
    harness::Sandbox box;
    const harness::Run r = box.run(KORVEL_BIN, "key x\nwait 31500\nshot a.png\nwait 1000\nshot b.png\n",
                                   {"/B", "/S", kSaverStart});
    EXPECT_EQ(r.exit_code, 0);
    struct Text {
        int x, y, colour;
    };
    std::vector<Text> texts;  // the first cycle's three, then the second's
    for (const std::string& line : r.transcript) {
        Text t{};
        if (std::sscanf(line.c_str(), "text %d %d font=2 size=6 colour=%d", &t.x, &t.y, &t.colour) == 3)
            texts.push_back(t);
    }
    ASSERT_GE(texts.size(), 6u);
    const harness::Shot a = box.shot("a.png");
    const harness::Shot b = box.shot("b.png");
    auto in_second_cycle_logo = [&](int x, int y) {
        for (int i = 3; i < 6; ++i)  // a logo spans 100 pixels from (x - 50, y - 85)
            if (x >= texts[i].x - 51 && x <= texts[i].x + 51 && y >= texts[i].y - 86 && y <= texts[i].y + 16)
                return true;
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        const Text& t = texts[i];
        int drawn = 0, left = 0;
        for (int y = t.y - 20; y <= t.y + 20; ++y)
            for (int x = t.x - 49; x <= t.x + 49; ++x) {
                if (a.at(x, y) != t.colour) continue;
                ++drawn;
                left += b.at(x, y) == t.colour && !in_second_cycle_logo(x, y);
            }
        EXPECT_GT(drawn, 20) << "text " << i;  // the text was there in the first shot
        EXPECT_EQ(left, 0) << "text " << i;
    }
}

TEST(ScreenSaver, NeverStartsWithoutSlashSOrAfterMidnight) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"without /S", {"/B", kSaverStart}},
        {"entered at 23:59:50", {"/B", "/S", "--clock=1993-12-21T23:59:50"}},
    };
    for (const Case& c : cases) {
        harness::Sandbox box;
        const harness::Run r = box.run(KORVEL_BIN, "key Enter\nwait 90000\nshot a.png\n", c.args);
        EXPECT_EQ(r.exit_code, 0) << c.what;
        EXPECT_FALSE(r.has(kSaverMark)) << c.what;
        EXPECT_GT(pixels_of(box.shot("a.png"), 1), 100000) << c.what;
    }
}

TEST(ScreenSaver, TheEndingKeyIsSwallowedAndThePlayScreenComesBack) {
    harness::Sandbox box;
    // One step first, so that the trail of two dots tells the redrawn trail from the marker of the place.
    const harness::Run r = box.run(KORVEL_BIN,
                                   "key Enter\nkey Down\nwait 5000\nshot before.png\nwait 27000\nkey Down\n"
                                   "shot after.png\n",
                                   {"/B", "/S", kSaverStart});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(lines_in(r.file("korvel.cfg")), 2);  // the start and the one step
    const int saver = r.find("\"10: 6:21\"");      // the saver's first text
    ASSERT_GE(saver, 0);
    // What the second place wrote before the saver is written again after it, with the main screen:
    // the position box, the inventory and the place's description.
    const int place = r.find("\"16,6,1\"");
    const int again = r.find(kMainScreen, saver);
    ASSERT_GE(place, 0);
    ASSERT_GE(again, 0);
    const std::vector<std::string> after(r.transcript.begin() + again, r.transcript.end());
    for (int i = place; i < saver; ++i)
        EXPECT_NE(std::find(after.begin(), after.end(), r.transcript[i]), after.end()) << r.transcript[i];
    const harness::Shot before = box.shot("before.png");
    const harness::Shot shot_after = box.shot("after.png");
    // The same screen, the caption under the arrow just pressed included: it is written again after
    // the button, as the fresh main screen writes it.
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differing += before.at(x, y) != shot_after.at(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
