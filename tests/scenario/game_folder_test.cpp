// The game's folder (--dir) and the screenshot key, as a player meets them: where the move log, the
// sound files and the screenshots are, and what the command line says about them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "harness.h"

using harness::Sandbox;

namespace {

// std::system hands back a wait status, not an exit code: on Linux an exit with 2 arrives as 512,
// and WEXITSTATUS turns it into 2 again. A shell that could not be started or was ended by a
// signal gives -1, which no expected code equals.
int shell_exit(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The rest of each transcript line that begins with the prefix, in transcript order. rfind with
// position 0 matches at the start of the line only, so a prefix occurring later in a line does not
// count.
std::vector<std::string> lines_starting(const harness::Run& r, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : r.transcript)
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
}

const std::string kWalk = "key Enter\nkey Down\n";  // the intro's key, one step south

}  // namespace

// Each folder is made by the game on its first start.
TEST(GameFolder, FilesGoIntoTheFolderTheOptionNamesAndOptionFilesStayWhereTheyWereNamed) {
    struct Case {
        const char* dir;
        // A leading @ in a value stands for the sandbox's own path, known only once the sandbox
        // exists: "@/data" becomes an absolute path, while "data" reaches the game as the relative
        // path it is.
        std::vector<std::pair<std::string, std::string>> env;
        const char* folder;  // below the sandbox
    };
    for (const Case& c :
         {Case{"game", {}, "game"}, Case{"deeper/game", {}, "deeper/game"},
          Case{"xdg", {{"XDG_DATA_HOME", "@/data"}}, "data/korvel"},
          // a relative XDG_DATA_HOME is ignored, as the XDG rules ask
          Case{"xdg", {{"XDG_DATA_HOME", "data"}, {"HOME", "@/home"}}, "home/.local/share/korvel"}}) {
        // A fresh sandbox for each case, so neither a folder nor a variable left by one case can
        // make the next one pass.
        Sandbox box;
        for (const auto& [name, value] : c.env) {
            std::string v = value;
            if (v[0] == '@') v = box.dir().string() + v.substr(1);
            box.set_env(name, v);
        }
        const auto r = box.run(KORVEL_BIN, kWalk, {std::string("--dir=") + c.dir, "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.folder << r.err;
        EXPECT_FALSE(r.exists("korvel.cfg")) << c.folder;  // the start folder gets nothing of the game's
        // Two log lines of 8 bytes each, the start place and the step south: "16 5 1" and "16 6
        // 1", each with its CR LF.
        EXPECT_EQ(r.file(std::string(c.folder) + "/korvel.cfg").size(), 16u) << c.folder;
        EXPECT_TRUE(r.has("mode graphics")) << "the transcript is written where it was named";
    }
}

TEST(GameFolder, TheXdgFolderIsMadeOnFirstStartAndAFolderThatCannotBeUsedIsAnError) {
    Sandbox box;
    box.set_env("XDG_DATA_HOME", (box.dir() / "new" / "share").string());
    const auto made = box.run(KORVEL_BIN, kWalk, {"--dir=xdg", "/B"});
    EXPECT_EQ(made.exit_code, 0) << made.err;
    EXPECT_TRUE(made.exists("new/share/korvel/korvel.cfg"));

    // A regular file where the path needs a folder: plain/game cannot be created below it,
    // whatever the user's rights.
    box.write("plain", "a file, not a folder");
    const auto refused = box.run(KORVEL_BIN, kWalk, {"--dir=plain/game", "/B"});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_NE(refused.err.find("cannot use the game's folder plain/game"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.transcript.empty());  // nothing happened
}

TEST(GameFolder, APrinterFileNamedOnTheCommandLineIsTakenFromTheStartFolder) {
    for (const char* target : {"printout.txt", "sub/printout.txt"}) {
        Sandbox box;
        // Made beforehand for the second target, which lies in sub; the game's folder gets no such
        // subfolder here.
        std::filesystem::create_directories(box.dir() / "sub");
        const auto r = box.run(KORVEL_BIN, kWalk + "key F4\nkey a\nkey Space\n",
                               {"--dir=game", std::string("--printer=") + target, "/B"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.file(target).find("Korvel"), std::string::npos) << target;
        EXPECT_FALSE(r.exists(std::string("game/") + target)) << target;
    }
}

TEST(GameFolder, SoundFilesAreLookedForInTheGamesFolder) {
    Sandbox box;
    harness::write_sound_files(box);  // in the start folder: not the game's
    std::filesystem::create_directories(box.dir() / "game");
    const std::string to_the_intro_cue = "key Enter\nkey Enter\n";
    // The same files and keys as in the second run below: only the place of the files differs, so
    // the cue there comes from the copies.
    EXPECT_FALSE(box.run(KORVEL_BIN, to_the_intro_cue, {"--dir=game"}).has("cue uvod.voc"));
    // The folder game is itself an entry here and is passed over as not a regular file. copy_file
    // throws when its target exists, so no file in the start folder may share a name with one the
    // first run left in game.
    for (const auto& f : std::filesystem::directory_iterator(box.dir()))
        if (f.is_regular_file())
            std::filesystem::copy_file(f.path(), box.dir() / "game" / f.path().filename());
    EXPECT_TRUE(box.run(KORVEL_BIN, to_the_intro_cue, {"--dir=game"}).has("cue uvod.voc"));
}

TEST(ScreenshotKey, F12SavesTheScreenAsItLooksNamedByTheClockAndIsNeverSeenByTheGame) {
    Sandbox box;
    std::filesystem::create_directories(box.dir() / "game");
    // At the intro any key but Q starts graphics: F12 is not one, so the run ends in text mode.
    const auto intro = box.run(KORVEL_BIN, "key F12\nshot ref.png\n", {"--dir=game"});
    EXPECT_EQ(intro.exit_code, 0);
    EXPECT_FALSE(intro.has("mode graphics"));
    // The whole list is compared: the script's own shot ref.png must add no line with this prefix,
    // and F12 exactly one.
    EXPECT_EQ(lines_starting(intro, "shot "), std::vector<std::string>{"korvel-19931221-100000.png"});
    // Both pictures are taken of the same intro screen, so their bytes must agree. The script's
    // shot is found in the game's folder too.
    EXPECT_EQ(intro.file("game/korvel-19931221-100000.png"), intro.file("game/ref.png"));
    EXPECT_NE(intro.out.find("Screenshot saved: " + (box.dir() / "game").string() +
                             "/korvel-19931221-100000.png\n"),
              std::string::npos)
        << intro.out;

    // In play, at a later clock: taken names get a counter, the game's own folder keeps them.
    const auto play = box.run(KORVEL_BIN, "key Enter\nkey F12\nkey F12\nkey Down\nkey F12\n",
                              {"--dir=game", "--clock=2027-01-02T03:04:05", "/B"});
    EXPECT_EQ(play.exit_code, 0);
    // All three names carry the same second, 03:04:05, so only the counter keeps them apart: the
    // first has none, the next ones get -2 and -3.
    EXPECT_EQ(lines_starting(play, "shot "),
              (std::vector<std::string>{"korvel-20270102-030405.png", "korvel-20270102-030405-2.png",
                                        "korvel-20270102-030405-3.png"}));
    EXPECT_EQ(play.file("game/korvel.cfg").size(), 16u);  // the step after the shots was taken
    // Pixels are compared, not file bytes. The first shot comes before key Down and the third
    // after it.
    EXPECT_NE(box.shot("game/korvel-20270102-030405.png").px,
              box.shot("game/korvel-20270102-030405-3.png").px)
        << "the third shows the place walked to";
}

TEST(CommandLine, HelpAndVersionSayWhatEachProgramTakes) {
    Sandbox box;
    harness::Run r;
    r.dir = box.dir();
    auto run = [&](const char* program, const std::string& args) {
        return shell_exit("cd '" + box.dir().string() + "' && '" + program + "' " + args +
                          " >out.txt 2>err.txt");
    };
    EXPECT_EQ(run(KORVEL_BIN, "-h"), 0);
    const std::string help = r.file("out.txt");
    EXPECT_EQ(run(KORVEL_BIN, "--help"), 0);
    EXPECT_EQ(r.file("out.txt"), help);
    for (const char* named : {"--dir=DIR", "--dir=xdg", "~/.local/share/korvel", "--record=FILE",
                              "korvel.cfg", "korvel-YYYYMMDD-HHMMSS.png", "uvod.voc", "/M"})
        EXPECT_NE(help.find(named), std::string::npos) << named;

    EXPECT_EQ(run(CITYMAP_BIN, "-h"), 0);
    const std::string viewer = r.file("out.txt");
    EXPECT_NE(viewer.find("Usage: citymap"), std::string::npos);
    for (const char* game_only : {"--record", "/M", "korvel.cfg", "[PARAMETER]"})
        EXPECT_EQ(viewer.find(game_only), std::string::npos) << game_only;
    // The viewer takes --printer, as the game's command line may hold it, and says it prints nothing.
    EXPECT_NE(viewer.find("--printer=TARGET"), std::string::npos);
    EXPECT_NE(viewer.find("the viewer prints nothing"), std::string::npos);
    EXPECT_EQ(run(CITYMAP_BIN, "--record=r.txt"), 2);

    EXPECT_EQ(run(KORVEL_BIN, "--version"), 0);
    const std::string version = r.file("out.txt");
    EXPECT_EQ(version.rfind("korvel 1.0\nCopyright (C) 2026 ", 0), 0u) << version;
    // The code's licence and the texts' own terms, both.
    EXPECT_NE(version.find("\nLicence: MIT AND LicenseRef-korvel-texts\n"), std::string::npos) << version;
    EXPECT_NE(version.find("neither sold nor changed"), std::string::npos) << version;
    EXPECT_NE(version.find("\nBuild: "), std::string::npos) << version;

    EXPECT_EQ(run(KORVEL_BIN, "--script=s.txt --record=r.txt"), 2);
    EXPECT_NE(r.file("err.txt").find("--record works only in a window run"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(box.dir() / "r.txt"));
}
