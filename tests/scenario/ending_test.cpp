// A closed window (the script's close line, or its lines running out) ends the program wherever it
// waits: in every dialog, at once, with exit code 0, as the last line of the transcript, and nothing the
// interrupted dialog would have done after it (no move logged, no log deleted, no file saved).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "process.h"
#include "read_all.h"

using harness::Sandbox;

namespace {

// One wait to be interrupted. The script must stop exactly at that wait, since the test itself
// adds the ending, so each case is run twice.
struct Case {
    const char* where;
    const char* program;
    const char* script;  // up to the wait the run ends in
    std::vector<std::string> args;
    const char* log;  // the move log left behind (nullptr: none written)
};

// A row's log holds only what was written before the wait. One step down gives a second line, "16
// 6 1\r\n", while rows that stop inside a dialog expect the start line alone, even after keys
// pressed in it.
const Case kCases[] = {
    {"the text screen's key", KORVEL_BIN, "", {}, nullptr},
    {"the about screen", KORVEL_BIN, "key Enter\n", {}, nullptr},
    {"the story screen", KORVEL_BIN, "key Enter\nkey x\n", {}, nullptr},
    {"the place loop", KORVEL_BIN, "key Enter\n", {"/B"}, "16 5 1\r\n"},
    {"the place loop after a move", KORVEL_BIN, "key Enter\nkey Down\n", {"/B"}, "16 5 1\r\n16 6 1\r\n"},
    {"the hint's key wait", KORVEL_BIN, "key Enter\nkey F1\n", {"/B"}, "16 5 1\r\n"},
    {"the save question", KORVEL_BIN, "key Enter\nkey F2\n", {"/B"}, "16 5 1\r\n"},
    {"the save's file name", KORVEL_BIN, "key Enter\nkey F2\nkey a\ntype ab\n", {"/B"}, "16 5 1\r\n"},
    {"the load's file name", KORVEL_BIN, "key Enter\nkey F3\nkey a\n", {"/B"}, "16 5 1\r\n"},
    {"the print's key", KORVEL_BIN, "key Enter\nkey F4\nkey a\n", {"/B"}, "16 5 1\r\n"},
    {"the quit question", KORVEL_BIN, "key Enter\nkey F10\n", {"/B"}, "16 5 1\r\n"},
    {"the drop's selection", KORVEL_BIN, "key Enter\nkey p\nkey Down\n", {"/B"}, "16 5 1\r\n"},
    {"the take's selection", KORVEL_BIN, "key Enter\nkey v\n", {"/B"}, "16 5 1\r\n"},
    {"the use's selection", KORVEL_BIN, "key Enter\nkey o\n", {"/B"}, "16 5 1\r\n"},
    {"the examine's selection", KORVEL_BIN, "key Enter\nkey r\n", {"/B"}, "16 5 1\r\n"},
    {"the attack's selection", KORVEL_BIN, "key Enter\nkey t\n", {"/B"}, "16 5 1\r\n"},
    {"an outcome's key",
     KORVEL_BIN,
     "key Enter\nkey t\nkey Down\nkey Down\nkey Enter\n",
     {"/B"},
     "16 5 1\r\n"},
    {"the screen saver", KORVEL_BIN, "key Enter\nwait 40000\n", {"/B", "/S"}, "16 5 1\r\n"},
    {"the viewer's map", CITYMAP_BIN, "key Enter\n", {}, nullptr},
};

// A final newline adds no empty last element, so back() is the last real line. Empty text gives an
// empty vector.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(Ending, AClosedWindowEndsEveryWaitAtOnceAndNothingFollows) {
    for (const Case& c : kCases) {
        for (const bool close_line : {true, false}) {
            const std::string what =
                std::string(c.where) + (close_line ? ", a close line" : ", the lines run out");
            Sandbox box;
            // The keys after the close line are bait: a program that read on would act on them. In
            // the file name row, for instance, Enter would confirm the typed "ab". Without the
            // close line the script simply stops at the wait.
            box.write("test.script",
                      std::string(c.script) + (close_line ? "close\nkey Enter\nkey F10\nkey a\n" : ""));
            harness::ChildLaunch launch;
            launch.argv = {c.program, "--script=test.script", "--transcript=transcript.txt"};
            // The case's own arguments follow the two harness options, whose relative names
            // resolve in the sandbox through launch.dir.
            launch.argv.insert(launch.argv.end(), c.args.begin(), c.args.end());
            launch.dir = box.dir();
            const harness::Ending e = harness::run_child(launch, 20000);
            // ASSERT, not EXPECT: a hang leaves the whole test, so the remaining cases don't each
            // run into the time limit too.
            ASSERT_FALSE(e.timed_out) << what << ": a loop went on after the end";
            EXPECT_TRUE(e.exited) << what;
            EXPECT_EQ(e.code, 0) << what;
            EXPECT_EQ(e.err, "") << what;
            const std::vector<std::string> t = lines_of(harness::read_all(box.dir() / "transcript.txt"));
            // back() on an empty vector is undefined, so this has to stop the test first.
            ASSERT_FALSE(t.empty()) << what;
            EXPECT_EQ(t.back(), "exit 0") << what;
            // The check of the last line alone would also pass if the ending ran twice.
            EXPECT_EQ(std::count(t.begin(), t.end(), "exit 0"), 1) << what;
            const bool logged = std::filesystem::exists(box.dir() / "korvel.cfg");
            EXPECT_EQ(logged, c.log != nullptr) << what;
            // A log that is missing or unexpected has already failed above; the bytes are compared
            // only when there are both a file and an expected text.
            if (c.log && logged) {
                EXPECT_EQ(harness::read_all(box.dir() / "korvel.cfg"), c.log) << what;
            }
            // "ab" is the name typed in the save's file name row; in the other rows nothing asks
            // for it.
            EXPECT_FALSE(std::filesystem::exists(box.dir() / "ab")) << what;
        }
    }
}
