// Saved positions and the move log against what files meet outside a tidy game: a crash in the middle
// of a save, a file size limit, links, pipes, files from older machines with their byte 26 and their
// names of any letter case.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "harness.h"
#include "process.h"
#include "read_all.h"
#include "route/saved_position.h"

using harness::Sandbox;
namespace fs = std::filesystem;

namespace {

const std::string kIntro = "key Enter\n";
const std::string kStartLog = "16 5 1\r\n";
const std::string kSouth = "16 6 1\r\n";
// The run's own files; the lock file is the running game's hold on the folder.
const std::string kRunFiles[] = {"korvel.cfg", "test.script", "transcript.txt",
                                 "stdout.txt", "stderr.txt",  ".korvel.lock"};

std::string save(const std::string& name) { return "key F2\nkey a\ntype " + name + "\nkey Enter\n"; }
std::string load(const std::string& name) { return "key F3\nkey a\ntype " + name + "\nkey Enter\n"; }

std::set<std::string> new_files(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    for (const std::string& f : kRunFiles) out.erase(f);
    return out;
}

// A valid log of `moves` steps between (16,5,1) and (16,6,1), ending at the start.
std::string back_and_forth(int moves) {
    std::string log = kStartLog;
    for (int k = 1; k <= moves; ++k) log += k % 2 ? kSouth : kStartLog;
    return log;
}

std::string read(const Sandbox& box, const std::string& name) { return harness::read_all(box.dir() / name); }

harness::ChildLaunch game_run(const Sandbox& box, std::vector<std::string> args) {
    harness::ChildLaunch launch;
    launch.argv = {KORVEL_BIN, "--script=test.script"};
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.dir = box.dir();
    return launch;
}

}  // namespace

TEST(CrashProofFiles, AKillAtAnyMomentOfASaveLeavesTheOldFileOrTheNewOneWhole) {
    // A large log is saved over an earlier save again and again, a move between saves; the game is
    // killed at moments spread over the whole run.
    const std::string big = back_and_forth(24000);  // 192 kB
    const std::string old_save = kStartLog + kSouth;
    std::string script = kIntro + load("big");
    for (int k = 0; k < 12; ++k) script += save("keep") + (k % 2 ? "key Up\n" : "key Down\n");
    auto prepare = [&](const Sandbox& box) {
        box.write("big", big);
        box.write("keep", old_save);
        box.write("test.script", script);
    };
    // A whole run first: how long it lasts, and that it saves what the kills below expect.
    Sandbox whole;
    prepare(whole);
    const auto start = std::chrono::steady_clock::now();
    const harness::Ending full = harness::run_child(game_run(whole, {"/B"}), 60000);
    const double run_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(full.exited && full.code == 0) << full.err;
    std::string last_save = big;
    for (int k = 0; k < 11; ++k) last_save += k % 2 ? kStartLog : kSouth;
    ASSERT_EQ(read(whole, "keep"), last_save);

    // A file is whole when it is the old save, or the big log with whole moves after it.
    auto whole_save = [&](const std::string& bytes) {
        return bytes == old_save ||
               (bytes.compare(0, big.size(), big) == 0 && route::is_saved_position(bytes));
    };
    constexpr int kKills = 80;  // a save reads the log before its temporary file exists: a short window
    int mid_save = 0;           // kills that left a temporary file: they came inside a save or a load
    for (int k = 0; k < kKills; ++k) {
        Sandbox box;
        prepare(box);
        harness::Child child(game_run(box, {"/B"}));
        const auto at = std::chrono::microseconds(static_cast<long>(run_ms * 1000 * (k + 0.5) / kKills));
        std::this_thread::sleep_for(at);
        child.kill_now();
        child.wait(10000);
        const std::string keep = read(box, "keep");
        EXPECT_TRUE(whole_save(keep)) << "kill " << k << ": " << keep.size() << " bytes";
        const std::string log = read(box, "korvel.cfg");
        EXPECT_TRUE(log.empty() || route::is_saved_position(log)) << "kill " << k;
        EXPECT_EQ(read(box, "big"), big);
        for (const std::string& f : new_files(box.dir()))
            if (f != "big" && f != "keep") {
                EXPECT_EQ(f.rfind(".korvel-", 0), 0u) << f;
                ++mid_save;
            }
    }
    std::printf("kills: %d over %.0f ms, %d inside a copy\n", kKills, run_ms, mid_save);
    EXPECT_GT(mid_save, 0);  // the kills did meet copies under way
}

TEST(CrashProofFiles, AFileSizeLimitCutsTheLogBackToWholeLinesAndIsReportedAsEFBIG) {
    struct Case {
        unsigned long limit;
        std::string log;  // what is left
    };
    const Case cases[] = {
        {20, kStartLog + kSouth},  // the third line would end half way
        {16, kStartLog + kSouth},  // the third line finds no room at all
        {3, ""},                   // not even the first line fits
    };
    for (const Case& c : cases) {
        Sandbox box;
        box.write("test.script", kIntro + "key Down\nkey Up\nkey Down\n");
        harness::ChildLaunch launch = game_run(box, {"/B"});
        launch.fsize = c.limit;
        const harness::Ending e = harness::run_child(launch, 20000);
        EXPECT_TRUE(e.exited) << "limit " << c.limit << ": signal " << e.signal;
        EXPECT_EQ(e.code, 27) << "limit " << c.limit;
        EXPECT_NE(e.err.find("Fatal I/O error 27: write to korvel.cfg"), std::string::npos) << e.err;
        EXPECT_EQ(read(box, "korvel.cfg"), c.log) << "limit " << c.limit;
    }
}

TEST(OddFiles, ALinkIsFollowedBySavesAndLoadsAndStaysALink) {
    struct Case {
        const char* what;
        std::string link;    // the name that is a link into sub/
        std::string script;  // after the intro
        std::string bytes;   // what sub/target holds afterwards
    };
    const Case cases[] = {
        {"a save through a link", "pos", "key Down\n" + save("pos"), kStartLog + kSouth},
        {"a load into a linked log", "korvel.cfg", load("planted"), kStartLog + kSouth + kStartLog},
    };
    for (const Case& c : cases) {
        Sandbox box;
        fs::create_directory(box.dir() / "sub");
        box.write("sub/target", "an earlier file\r\n");
        box.write("planted", kStartLog + kSouth + kStartLog);
        fs::create_symlink("sub/target", box.dir() / c.link);
        const auto r = box.run(KORVEL_BIN, kIntro + c.script, {"/B"});
        EXPECT_EQ(r.exit_code, 0) << c.what << r.err;
        EXPECT_TRUE(fs::is_symlink(box.dir() / c.link)) << c.what;
        EXPECT_EQ(r.file("sub/target"), c.bytes) << c.what;
        std::size_t in_sub = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(box.dir() / "sub")) ++in_sub;
        EXPECT_EQ(in_sub, 1u) << c.what << ": no temporary file left";
    }
}

TEST(OddFiles, AByte26AfterWholeLinesEndsALoadedFile) {
    struct Case {
        const char* what;
        std::string bytes;
        bool loaded;
    };
    const std::string lines = kStartLog + kSouth;
    const Case cases[] = {
        {"at the end", lines + "\x1a", true},
        {"with bytes after it", lines + "\x1a" + "anything\r\n", true},
        {"first", "\x1a" + lines, false},
        {"inside a line", kStartLog + "16 6\x1a", false},
    };
    for (const Case& c : cases) {
        Sandbox box;
        box.write("old", c.bytes);
        const auto r = box.run(KORVEL_BIN, kIntro + load("old") + "key Space\n", {"/B"});
        EXPECT_EQ(r.exit_code, 0) << c.what;
        EXPECT_EQ(r.file("korvel.cfg"), c.loaded ? lines : kStartLog) << c.what;
        EXPECT_EQ(r.has("\"Soubor není\""), !c.loaded) << c.what;
        EXPECT_EQ(r.file("old"), c.bytes) << c.what;
    }
}

TEST(OddFiles, AMissingNameLoadsTheOneFileThatMatchesItIgnoringCase) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // planted, each holding its own position
        std::string typed;
        std::string loaded;  // the file loaded, "" when none is
    };
    const Case cases[] = {
        {"one match", {"POZ"}, "poz", "POZ"},
        {"Czech capitals", {"ŘEKA"}, "řeka", "ŘEKA"},
        {"the exact name first", {"poz", "POZ"}, "poz", "poz"},
        {"two matches", {"POZ", "Poz"}, "poz", ""},
        {"no match", {"POZICE"}, "poz", ""},
    };
    for (const Case& c : cases) {
        Sandbox box;
        std::string walk = kStartLog;
        std::map<std::string, std::string> bytes;
        for (const std::string& f : c.files) {
            walk += walk.size() / 8 % 2 ? kStartLog : kSouth;  // every file a different log
            box.write(f, walk);
            bytes[f] = walk;
        }
        const auto r = box.run(KORVEL_BIN, kIntro + load(c.typed) + "key Space\n", {"/B"});
        EXPECT_EQ(r.exit_code, 0) << c.what;
        EXPECT_EQ(r.file("korvel.cfg"), c.loaded.empty() ? kStartLog : bytes[c.loaded]) << c.what;
        EXPECT_EQ(r.has("\"nebyl nalezen.\""), c.loaded.empty()) << c.what;
    }
}
