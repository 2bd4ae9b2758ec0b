// What the game meets in its folder when a player, a desktop or a second window has been there: odd
// things in place of the files it opens, print commands that end early, a second game on the same
// folder, what a killed save left, sound files that ask for an hour, routes of any length.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "route/move_log.h"

using harness::Sandbox;
namespace fs = std::filesystem;

namespace {

const std::string kIntro = "key Enter\n";
const std::string kStartLog = "16 5 1\r\n";
const std::string kSouth = "16 6 1\r\n";
const std::string kNotReady = "\"Tiskárna není\"";
const std::string kSoundFiles[] = {"uvod.voc", "silnice.wav", "wenby.wav",   "kasel.wav", "ptaci.wav",
                                   "ding.wav", "trh.snd",     "vystrel.snd", "vybuch.snd"};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string save(const std::string& name) { return "key F2\nkey a\ntype " + name + "\nkey Enter\n"; }
std::string load(const std::string& name) { return "key F3\nkey a\ntype " + name + "\nkey Enter\n"; }
const std::string kPrint = "key F4\nkey a\nkey Space\nkey x\n";

// A valid log of `moves` steps between (16,5,1) and (16,6,1), ending at the start.
std::string back_and_forth(int moves) {
    std::string log = kStartLog;
    for (int k = 1; k <= moves; ++k) log += k % 2 ? kSouth : kStartLog;
    return log;
}

struct Odd {
    const char* what;
    std::function<void(const fs::path&)> make;
};
const Odd kOdd[] = {
    {"a named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
    {"a dangling link", [](const fs::path& p) { fs::create_symlink("gone", p); }},
};

}  // namespace

TEST(OddFiles, InPlaceOfTheMoveLogTheGameEndsWithTheReportAndNeverHangs) {
    // A pipe or a device is no move log (EINVAL), a directory cannot be one (EISDIR); a link leading
    // nowhere is followed as any link, and the log is made where it points.
    const int codes[] = {22, 22, 21, 0};
    for (std::size_t i = 0; i < std::size(kOdd); ++i) {
        Sandbox box;
        kOdd[i].make(box.dir() / "korvel.cfg");
        const auto r = box.run(KORVEL_BIN, kIntro + "key Down\nkey F1\nkey x\n", {"/B"});
        EXPECT_EQ(r.exit_code, codes[i]) << kOdd[i].what << r.err;
        if (codes[i]) EXPECT_NE(r.err.find("korvel.cfg"), std::string::npos) << r.err;
        else EXPECT_EQ(r.file("gone"), kStartLog + kSouth);
    }
}

TEST(OddFiles, InPlaceOfASoundFileTheGamePlaysSilent) {
    for (const std::string& sound : kSoundFiles) {
        for (const Odd& odd : kOdd) {
            Sandbox box;
            harness::write_sound_files(box);
            fs::remove(box.dir() / sound);
            odd.make(box.dir() / sound);
            const auto r = box.run(KORVEL_BIN, "key Enter\nkey Enter\n");
            EXPECT_EQ(r.exit_code, 0) << sound << " " << odd.what << r.err;
            EXPECT_FALSE(r.has("cue ")) << sound << " " << odd.what;
        }
    }
}

TEST(OddFiles, InPlaceOfASaveTheSaveIsRefusedOrFollowsTheLink) {
    for (const Odd& odd : kOdd) {
        Sandbox box;
        odd.make(box.dir() / "odd");
        const auto r = box.run(KORVEL_BIN, kIntro + save("odd") + "key x\nkey Down\n" + load("odd"), {"/B"});
        EXPECT_EQ(r.exit_code, 0) << odd.what << r.err;
        const bool dangling = std::string(odd.what) == "a dangling link";
        EXPECT_EQ(r.has("\"Pozici nelze\""), !dangling) << odd.what;
        // Where a save was written, the load finds it again; elsewhere nothing was found to load.
        EXPECT_EQ(r.has("\"nebyl nalezen.\""), !dangling) << odd.what;
        EXPECT_EQ(r.file("korvel.cfg"), dangling ? kStartLog : kStartLog + kSouth) << odd.what;
    }
}

TEST(OddFiles, InPlaceOfAPrinterFileOnlyAFileOrADeviceTakesThePrintout) {
    const bool ready[] = {false, true, false, true};  // the endless device takes everything
    for (std::size_t i = 0; i < std::size(kOdd); ++i) {
        Sandbox box;
        kOdd[i].make(box.dir() / "odd");
        const auto r = box.run(KORVEL_BIN, kIntro + kPrint + "key Down\n", {"/B", "--printer=odd"});
        EXPECT_EQ(r.exit_code, 0) << kOdd[i].what << r.err;
        EXPECT_EQ(r.has(kNotReady), !ready[i]) << kOdd[i].what;
        EXPECT_EQ(r.file("korvel.cfg"), kStartLog + kSouth) << kOdd[i].what;
    }
}

TEST(PipePrinters, ACommandThatEndsBeforeTakingThePrintoutIsNotReadyEveryTime) {
    // 4 001 lines: more of a route than a pipe holds.
    for (const std::string command : {"|true", "|exit 1", "|head -c 1"}) {
        Sandbox box;
        box.write("long", back_and_forth(4000));
        const auto r = box.run(KORVEL_BIN, kIntro + load("long") + kPrint + kPrint + kPrint + "key Down\n",
                               {"/B", "--printer=" + command});
        EXPECT_EQ(r.exit_code, 0) << command << r.err;
        int refusals = 0;
        for (const std::string& line : r.transcript) refusals += line.find(kNotReady) != std::string::npos;
        EXPECT_EQ(refusals, 3) << command;
        EXPECT_EQ(r.file("korvel.cfg"), back_and_forth(4000) + kSouth) << command;
    }
}

TEST(FolderLock, ASecondGameOnAHeldFolderTouchesNothingAndEndsWithItsOwnCode) {
    Sandbox box;
    box.write("korvel.cfg", kStartLog + kSouth);  // the running game's log
    box.write(".korvel-0123456789.tmp", "what a killed save left");
    {
        // The running game holds the lock as every game does.
        const int fd = ::open(box.dir().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n", {"/B"});
        ::close(fd);
        EXPECT_EQ(r.exit_code, 75);
        EXPECT_NE(r.err.find("already running in the folder " + fs::canonical(box.dir()).string()),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(r.transcript.empty() || r.transcript.back() != "exit 0");
        EXPECT_EQ(r.file("korvel.cfg"), kStartLog + kSouth);
        EXPECT_TRUE(r.exists(".korvel-0123456789.tmp"));  // it may be the running game's save
    }
    // Once the folder is free, a game starts and clears what no running game writes.
    const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n", {"/B"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.file("korvel.cfg"), kStartLog + kSouth);
    EXPECT_FALSE(r.exists(".korvel-0123456789.tmp"));
    // The viewer keeps no files in the folder and runs beside a game.
    const int fd = ::open(box.dir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto map = box.run(CITYMAP_BIN, "key Enter\nkey x\n");
    EXPECT_EQ(map.exit_code, 0) << map.err;
    ::close(fd);
}

TEST(FolderLock, NothingDoneToTheFolderFilesLetsASecondGameIn) {
    // A real game holds the folder while its print command takes its time; meanwhile what a player or
    // a cleaner might do to the folder's files changes nothing: the second game is refused.
    Sandbox holder, second;
    const fs::path folder = holder.dir() / "game";
    fs::create_directory(folder);
    const std::string dir = "--dir=" + folder.string();
    auto running = std::async(std::launch::async, [&] {
        return holder.run(KORVEL_BIN, kIntro + kPrint + "key Down\n",
                          {"/B", dir, "--printer=|sleep 4; cat >/dev/null"});
    });
    for (int i = 0; i < 100 && !fs::exists(folder / "korvel.cfg"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"every hidden file removed",
         [&] {
             for (const auto& e : fs::directory_iterator(folder))
                 if (e.path().filename().string().front() == '.') fs::remove(e.path());
         }},
        {"a dangling link named as a lock", [&] { fs::create_symlink("gone", folder / ".korvel.lock"); }},
        {"an empty file named as a lock",
         [&] {
             fs::remove(folder / ".korvel.lock");
             std::ofstream(folder / ".korvel.lock").put('\n');
         }},
    };
    for (const auto& c : cases) {
        c.make();
        const auto r = second.run(KORVEL_BIN, kIntro + "key Down\n", {"/B", dir});
        EXPECT_EQ(r.exit_code, 75) << c.what << ": " << r.err;
    }
    const auto r = running.get();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_file(folder / "korvel.cfg"), kStartLog + kSouth);
    EXPECT_EQ(second.run(KORVEL_BIN, kIntro, {"/B", dir}).exit_code, 0) << "the folder is free again";
}

TEST(LongRoutes, A100000MoveRouteSavesAndLoadsAgain) {
    Sandbox box;
    const std::string route = back_and_forth(100000);  // 800 kB
    box.write("long", route);
    const auto r = box.run(
        KORVEL_BIN,
        kIntro + load("long") + "key Down\n" + save("again") + "key x\nkey Up\n" + load("again") + "key x\n",
        {"/B"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.file("again"), route + kSouth);
    EXPECT_EQ(r.file("korvel.cfg"), route + kSouth);
    EXPECT_FALSE(r.has("\"uloženou pozicí.\""));
}

TEST(SoundBounds, ASmallFileAskingForAnHourIsCutToAMinuteWithANote) {
    Sandbox box;
    harness::write_sound_files(box);
    auto le16 = [](unsigned v) { return std::string{char(v & 255), char(v >> 8)}; };
    std::string voc = "Creative Voice File\x1a" + le16(26) + le16(0x010A) + le16(0x1129);
    voc += std::string{1, 3, 0, 0} + std::string{char(156), 0} + std::string("\x80", 1);
    for (int i = 0; i < 511; ++i) voc += std::string{3, 3, 0, 0} + le16(0xFFFF) + std::string(1, char(156));
    box.write("uvod.voc", voc + std::string(1, 0));
    ASSERT_LT(voc.size(), 4000u);
    const auto r = box.run(KORVEL_BIN, "key Enter\nkey Enter\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.has("cue uvod.voc"));
    EXPECT_NE(r.err.find("uvod.voc plays longer than 60 s"), std::string::npos) << r.err;
}
