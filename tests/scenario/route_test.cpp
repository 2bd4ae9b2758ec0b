// Saving, loading, printing and quitting as a player meets them: the files left behind, the printout
// bytes and the texts of the dialog panel.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

using harness::Sandbox;
namespace fs = std::filesystem;

namespace {

const std::string kIntro = "key Enter\n";
// The log has one line for each position, with x, y and z right-aligned in two columns each:
// (16,5,1) is "16", " 5", " 1". With CR and LF a line takes 8 bytes.
const std::string kStartLog = "16 5 1\r\n";
// The run's own files; the lock file is the running game's hold on the folder.
const std::string kRunFiles[] = {"korvel.cfg", "test.script", "transcript.txt",
                                 "stdout.txt", "stderr.txt",  ".korvel.lock"};

// The dialog's question answered yes, then the name typed and Enter.
std::string save(const std::string& name) { return "key F2\nkey a\ntype " + name + "\nkey Enter\n"; }
std::string load(const std::string& name) { return "key F3\nkey a\ntype " + name + "\nkey Enter\n"; }

std::string backspaces(int n) {
    std::string s;
    while (n-- > 0) s += "key Backspace\n";
    return s;
}

// Transcript texts stand in quotes. Searching with both quotes matches the whole text and not a
// part of a longer one.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
// The box shows the position with commas, where the log has columns. Position and colour belong to
// the search, so the same numbers written elsewhere on the screen do not match.
std::string position_box(const std::string& xyz) {
    return "text 315 115 font=2 size=4 colour=15 justify=1,1 " + quoted(xyz);
}

// Files of the run's directory beyond the ones every run has.
std::set<std::string> new_files(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    // Erasing a name that is not there does nothing, so this also works for a run that ended
    // without its log.
    for (const std::string& f : kRunFiles) out.erase(f);
    return out;
}

// Keeps files written by the runs below `bytes` for as long as it lives.
class FileSizeLimit {
public:
    // Resource limits and ignored signals are inherited by child processes, so setting them in the
    // test process reaches the programs it starts.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        rlimit r = old_;
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again in the destructor.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler. In the other order a large write in between
        // could meet the default action of SIGXFSZ, which ends the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// A valid log of `moves` steps between (16,5,1) and (17,5,1), ending at the start.
std::string back_and_forth(int moves) {
    std::string log = kStartLog;
    // Odd steps go to 17 and even ones back to 16, so an even count of moves ends at the start.
    for (int k = 1; k <= moves; ++k) log += k % 2 ? "17 5 1\r\n" : kStartLog;
    return log;
}

// ESC x1 and ESC x0 switch the face around the game's name. In the literals the x after \x1b also
// ends the hex escape, as it is no hex digit.
const std::string kPrintHead =
    std::string("\r\n\r\n") +
    "\x1bx0Pozice ze hry \x1bx1Korvel\x1bx0 - vypis stisknutych pohybovych klaves\r\n" +
    std::string(63, '-') + "\r\n";

}  // namespace

// ---- Save and load --------------------------------------------------------------------------------

TEST(SaveLoad, SaveThenLoadOfTheSameNameChangesNothing) {
    Sandbox box;
    // The old content is longer than the log that replaces it, so a file overwritten without being
    // cut would keep a tail and fail the comparison below.
    box.write("pos", "an earlier file of that name, longer than the log\r\n");
    const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n" + save("pos") + load("pos"), {"/B"});
    EXPECT_EQ(r.exit_code, 0);
    const std::string log = kStartLog + "16 6 1\r\n";
    EXPECT_EQ(r.file("pos"), log);  // replaced without a question, exactly the log
    EXPECT_EQ(r.file("korvel.cfg"), log);
    const int asked = r.find(quoted("Chceš načíst"));
    ASSERT_GE(asked, 0);
    // The search starts at the load question, so the box found was drawn after the load and not on
    // the way there.
    EXPECT_GE(r.find(position_box("16,6,1"), asked), 0);
    EXPECT_EQ(new_files(r.dir), std::set<std::string>{"pos"});  // no temporary file left
}

TEST(SaveLoad, LoadingAnEarlierSaveGoesBackThereBeforeThePlaceIsDescribed) {
    Sandbox box;
    // The save is made before the step, so the load has to shorten the log from two lines to one.
    const auto r = box.run(KORVEL_BIN, kIntro + save("start") + "key Down\n" + load("start"), {"/B"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.file("start"), kStartLog);
    EXPECT_EQ(r.file("korvel.cfg"), kStartLog);
    const int asked = r.find(quoted("Chceš načíst"));
    ASSERT_GE(asked, 0);
    const int box_line = r.find(position_box("16,5,1"), asked);
    const int described = r.find("text 260 181 ", asked);
    // Both searches give -1 when they fail. With box_line known to be found, the comparison below
    // also proves that the description was.
    ASSERT_GE(box_line, 0);
    EXPECT_GT(described, box_line);
}

TEST(SaveLoad, NoAtAnyQuestionTouchesNoFileAndNoPrinter) {
    for (const char* dialog : {"F2", "F3", "F4"}) {
        for (const char* no : {"n", "N"}) {
            Sandbox box;
            const auto r = box.run(KORVEL_BIN, kIntro + "key " + dialog + "\nkey " + no + "\n",
                                   {"/B", "--printer=out.prn"});
            EXPECT_EQ(r.exit_code, 0);
            EXPECT_EQ(r.file("korvel.cfg"), kStartLog) << dialog << " " << no;
            // The printer target is a file in the same folder, so an empty set shows as well that
            // no printer was opened.
            EXPECT_TRUE(new_files(r.dir).empty()) << dialog << " " << no;
        }
    }
}

TEST(SaveLoad, TypedNamesAreKeystrokesExtendedKeysGiveTheirScanCodes) {
    struct Case {
        const char* what;
        std::string script;
        std::string file;
    };
    // In the first case 8 letters, 7 backspaces and one x make 16 keystrokes; "a" and "x" are
    // left, and the entry ends without Enter. An extended key gives a zero and then its scan code,
    // which lands in the name as a character: Up is H, Left K, Right M, Down P and F1 a semicolon.
    // When Up answers the question, its H is left over and begins the name, hence "Hb".
    const Case cases[] = {
        {"16 keystrokes end the entry", "key F2\nkey a\ntype abcdefgh\n" + backspaces(7) + "key x\n", "ax"},
        {"arrows and F1", "key F2\nkey a\ntype a\nkey Up\nkey Left\nkey Right\nkey Down\nkey F1\nkey Enter\n",
         "aHKMP;"},
        {"an arrow as the answer", "key F2\nkey Up\ntype b\nkey Enter\n", "Hb"},
        {"Czech letters", "key F2\nkey a\ntype žluť\nkey Enter\n", "žluť"},
    };
    for (const Case& c : cases) {
        Sandbox box;
        const auto r = box.run(KORVEL_BIN, kIntro + c.script, {"/B"});
        EXPECT_EQ(r.exit_code, 0) << c.what;
        EXPECT_EQ(new_files(r.dir), std::set<std::string>{c.file}) << c.what;
        EXPECT_EQ(r.file(c.file), kStartLog) << c.what;
    }
}

TEST(SaveLoad, ANinthCharacterOrAnEmptyNameIsRefusedAtOnce) {
    // The nine letters come without Enter, so the refusal has to follow the last letter by itself.
    for (const char* typed : {"type abcdefghi\n", "key Enter\n"}) {
        for (const char* dialog : {"F2", "F3"}) {
            Sandbox box;
            // Backspace after the 9th character is the any-key wait's key: it cannot undo the error.
            const auto r = box.run(
                KORVEL_BIN, kIntro + "key " + dialog + "\nkey a\n" + typed + "key Backspace\n", {"/B"});
            EXPECT_EQ(r.exit_code, 0);
            const int error = r.find("text 145 30 font=5 size=0 colour=14 justify=1,1 \"Chybně zadaný\"");
            ASSERT_GE(error, 0) << typed << dialog;
            EXPECT_EQ(error + 1, r.find(quoted("název souboru."), error));
            EXPECT_GE(r.find(quoted("Čekám na stisk libovolné klávesy."), error), 0);
            // For F2 this means that nothing was saved, neither under the shortened name nor under
            // an empty one.
            EXPECT_TRUE(new_files(r.dir).empty()) << typed << dialog;
            EXPECT_EQ(r.file("korvel.cfg"), kStartLog);
        }
    }
}

TEST(SaveLoad, ANinthCharacterShowsTheNameBeforeTheError) {
    Sandbox box;
    const auto r = box.run(KORVEL_BIN, kIntro + "key F2\nkey a\ntype abcdefghi\n", {"/B"});
    // All nine characters are in the field, so the last one is drawn before it is refused.
    const int field = r.find("text 145 100 font=0 size=0 colour=15 justify=1,1 \"abcdefghi\"");
    ASSERT_GE(field, 0);
    EXPECT_GT(r.find(quoted("Chybně zadaný")), field);
}

TEST(SaveLoad, AMissingFileOrOneThatIsNoSavedPositionIsRefused) {
    const std::string not_found = "Zadaný soubor", not_saved = "Soubor není";
    struct Case {
        const char* what;
        std::string bytes;  // "" with directory: a directory of that name
        // A reference and not a copy: the check further down compares addresses to tell which of
        // the two messages a case expects. The strings must therefore outlive the table.
        const std::string& message;
        bool directory = false;
        bool missing = false;
    };
    std::string garbage(1 << 20, '\0');
    // A fixed formula, so each run gets the same bytes: values from 0 to 250, beginning with 13
    // and 151.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    // From "x = 0" to "z = 2" one number is out of range in a line that is otherwise well formed;
    // in "1614 1" the two columns of y touch those of x, giving 16 and 14. The next two spoil the
    // bytes around a good line. "last position no place" is well formed throughout and fails only
    // because (1,1,1) cannot be stood on.
    const Case cases[] = {
        {"missing", "", not_found, false, true},
        {"directory", "", not_found, true},
        {"empty", "", not_saved},
        {"one short line", "16 5\r\n", not_saved},
        {"letters", "16 a 1\r\n", not_saved},
        {"x = 0", " 0 5 1\r\n", not_saved},
        {"x = 25", "25 5 1\r\n", not_saved},
        {"y = 14", "1614 1\r\n", not_saved},
        {"z = 2", "16 5 2\r\n", not_saved},
        {"leading byte 26", "\x1a" + kStartLog, not_saved},
        {"bare line feeds", "16 5 1\n", not_saved},
        {"last position no place", kStartLog + " 1 1 1\r\n", not_saved},
        {"1 MB of garbage", garbage, not_saved},
    };
    for (const Case& c : cases) {
        Sandbox box;
        if (c.directory) fs::create_directory(box.dir() / "bad");
        else if (!c.missing) box.write("bad", c.bytes);
        const auto r = box.run(KORVEL_BIN, kIntro + load("bad") + "key Space\n", {"/B"});
        EXPECT_EQ(r.exit_code, 0) << c.what;
        const int shown = r.find("text 145 30 font=5 size=0 colour=14 justify=1,1 " + quoted(c.message));
        ASSERT_GE(shown, 0) << c.what;
        // Each message has a second line, which must come right after the first. The address of
        // the message picks the one that belongs to it.
        EXPECT_EQ(r.find(quoted(&c.message == &not_found ? "nebyl nalezen." : "uloženou pozicí."), shown),
                  shown + 1);
        EXPECT_GE(
            r.find("text 145 120 font=2 size=4 colour=15 justify=1,1 \"Čekám na stisk libovolné klávesy.\"",
                   shown),
            0);
        EXPECT_EQ(r.file("korvel.cfg"), kStartLog) << c.what;
        // After the refusal the place is entered again at the old position, so the box appears
        // once more.
        EXPECT_GE(r.find(position_box("16,5,1"), shown), 0) << c.what;
    }
}

// ---- Print ----------------------------------------------------------------------------------------

TEST(Print, AWalkedRouteAndAGameWithoutAMove) {
    struct Case {
        std::string walk;
        std::string words;
    };
    // The walk uses all four directions and ends where it began. Each word comes from the step
    // between two log lines: y + 1 is "jih", x + 1 "vychod", x - 1 "zapad" and y - 1 "sever".
    for (const Case& c :
         {Case{"", ""}, Case{"key Down\nkey Right\nkey Left\nkey Up\n", " jih, vychod, zapad, sever,"}}) {
        Sandbox box;
        const auto r =
            box.run(KORVEL_BIN, kIntro + c.walk + "key F4\nkey a\nkey Space\n", {"/B", "--printer=out.prn"});
        EXPECT_EQ(r.exit_code, 0);
        // A game without a move has no words at all, so " konec." follows the heading directly.
        EXPECT_EQ(r.file("out.prn"), kPrintHead + c.words + " konec.\r\n") << c.walk;
        const int request = r.find(quoted("tisk pozice."));
        ASSERT_GE(request, 0);
        EXPECT_GT(r.find(quoted("tisknu pozici."), request), request);
    }
}

TEST(Print, TenWordsALineUpTo200AndALineBreakAfterEveryLineThatStaysOnACount) {
    // 206 moves; a repeated line (an action) after the 10th, the 200th and the 203rd word.
    std::string route = kStartLog;
    for (int k = 1; k <= 206; ++k) {
        const std::string line = k % 2 ? "17 5 1\r\n" : kStartLog;
        route += line;
        // A repeated line is no move and prints no word, but it leaves the count where it was. At
        // 10 and at 200 the count still calls for a line break, so a second one is printed. 203 is
        // no multiple of ten, and nothing is added there.
        if (k == 10 || k == 200 || k == 203) route += line;
    }
    std::string ten;
    for (int i = 0; i < 5; ++i) ten += " vychod, zapad,";
    std::string words = ten + "\r\n\r\n";
    for (int i = 2; i <= 19; ++i) words += ten + "\r\n";
    words += ten + "\r\n\r\n";
    // Words 201 to 206 run on without any break, and the closing word joins the same line.
    words += " vychod, zapad, vychod, zapad, vychod, zapad,";

    Sandbox box;
    box.write("route", route);
    const auto r = box.run(KORVEL_BIN, kIntro + load("route") + "key F4\nkey a\nkey Space\n",
                           {"/B", "--printer=out.prn"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.file("korvel.cfg"), route);
    EXPECT_EQ(r.file("out.prn"), kPrintHead + words + " konec.\r\n");
}

TEST(Print, APrinterThatCannotBeOpenedIsReportedAfterTheRequestKey) {
    for (bool key_given : {false, true}) {
        Sandbox box;
        // Without the extra keys the script ends at the request screen, which shows that the
        // printer is not tried before a key is pressed.
        const auto r =
            box.run(KORVEL_BIN, kIntro + "key F4\nkey a\n" + (key_given ? "key Space\nkey Space\n" : ""),
                    {"/B", "--printer=nodir/x.prn"});
        EXPECT_EQ(r.exit_code, 0);
        const int request = r.find(quoted("tisk pozice."));
        ASSERT_GE(request, 0);
        const int refusal = r.find("text 145 30 font=5 size=0 colour=14 justify=1,1 \"Tiskárna není\"");
        if (!key_given) {
            EXPECT_LT(refusal, 0);  // the run ended waiting at the request screen
            continue;
        }
        ASSERT_GT(refusal, request);
        EXPECT_EQ(r.find(quoted("připravena."), refusal), refusal + 1);
        // The missing folder must not be created in order to make the target work.
        EXPECT_FALSE(fs::exists(box.dir() / "nodir"));
        EXPECT_EQ(r.file("korvel.cfg"), kStartLog);
    }
}

// ---- Quit -----------------------------------------------------------------------------------------

TEST(Quit, AnyAnswerButNEndsTheGameAndRemovesTheLog) {
    for (const char* key : {"Enter", "Esc", "A", "F10"}) {
        Sandbox box;
        const auto r = box.run(KORVEL_BIN, kIntro + "key F10\nkey " + key + "\n", {"/B"});
        // Exit code 1 marks a quit by the player; a run whose script simply comes to its end gives
        // 0, as in the other tests.
        EXPECT_EQ(r.exit_code, 1) << key;
        EXPECT_FALSE(r.exists("korvel.cfg")) << key;
        EXPECT_GE(r.find(quoted("Chceš ukončit hru?")), 0);
        EXPECT_EQ(r.transcript.back(), "exit 1");
    }
}

TEST(Quit, NKeepsThePositionAndTheLog) {
    Sandbox box;
    // One step before the question and one after it: the second shows that play goes on from the
    // kept position.
    const auto r = box.run(KORVEL_BIN, kIntro + "key Down\nkey F10\nkey N\nkey Down\n", {"/B"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.file("korvel.cfg"), kStartLog + "16 6 1\r\n16 7 1\r\n");
}

TEST(YesNoPrompt, BlinksACycleWithClicksAndLooksForTheKeyOnlyAtItsEnd) {
    Sandbox box;
    const auto r = box.run(KORVEL_BIN, kIntro + "key F10\nkey N\n", {"/B"});
    const int asked = r.find(quoted("Chceš ukončit hru?"));
    ASSERT_GE(asked, 0);
    const std::string at = "text 145 100 font=0 size=0 colour=";
    // The texts have the same width of ten characters, with A and N in the columns they have in
    // "(Ano / Ne)". A single letter therefore falls exactly on its place in the full text and only
    // changes its colour.
    const std::vector<std::string> expected = {
        at + "15 justify=1,1 \"(Ano / Ne)\"",
        at + "10 justify=1,1 \"       N  \"",
        at + "15 justify=1,1 \" A        \"",
        "tone 10000 5",
        at + "10 justify=1,1 \" A        \"",
        at + "15 justify=1,1 \"       N  \"",
        "tone 5000 5",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.transcript.at(asked + 1 + i), expected[i]) << i;
    EXPECT_LT(r.find("tone 10000 5", asked + 1 + static_cast<int>(expected.size())), 0);  // one cycle only

    // The first look is at the end of the first cycle; a key 1.5 s later waits for the end of the third.
    const auto late = box.run(KORVEL_BIN, kIntro + "key F10\nwait 1500\nkey N\nkey Down\n", {"/B"});
    int clicks = 0;
    // This tone sounds once in a cycle, so counting it counts the cycles.
    for (const std::string& line : late.transcript) clicks += line == "tone 10000 5";
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(late.file("korvel.cfg"), kStartLog + "16 6 1\r\n");
}

// ---- Faults ---------------------------------------------------------------------------------------

TEST(Faults, SavingOverWhatIsNoRegularFileIsRefusedAndLeavesItAndOtherSavesAlone) {
    // Writing to /dev/full fails for lack of space, and reading /dev/zero never comes to an end,
    // so a game that read the old file through before replacing it would hang. The lambdas capture
    // nothing and so convert to plain function pointers.
    const std::vector<std::pair<const char*, void (*)(const fs::path&)>> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to a full device", [](const fs::path& p) { fs::create_symlink("/dev/full", p); }},
        {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& [what, make] : cases) {
        Sandbox box;
        make(box.dir() / "odd");
        // symlink_status looks at the link and not at its target. A link replaced by a regular
        // file would therefore be noticed below.
        const auto kind = fs::symlink_status(box.dir() / "odd").type();
        // The first save is made at the start and the refused one a step later. Then x ends the
        // wait under the message, and Up has to move again.
        const auto r =
            box.run(KORVEL_BIN, kIntro + save("a") + "key Down\n" + save("odd") + "key x\nkey Up\n", {"/B"});
        EXPECT_EQ(r.exit_code, 0) << what << r.err;
        const int refusal = r.find("\"Pozici nelze\"");
        EXPECT_GE(refusal, 0) << what;
        EXPECT_EQ(r.find("\"uložit.\"", refusal), refusal + 1) << what;
        EXPECT_EQ(r.file("a"), kStartLog);
        EXPECT_EQ(r.file("korvel.cfg"), kStartLog + "16 6 1\r\n" + kStartLog) << what;  // the game went on
        EXPECT_EQ(fs::symlink_status(box.dir() / "odd").type(), kind) << what;
        EXPECT_EQ(new_files(r.dir), (std::set<std::string>{"a", "odd"})) << what;
    }
}

TEST(Faults, AFailedLoadCopyLeavesTheLogWhole) {
    Sandbox box;
    const std::string big = back_and_forth(10000);  // 80 kB, a valid saved position
    box.write("big", big);
    harness::Run r;
    {
        // The log to be copied has 10001 lines of 8 bytes, 80008 in all, and the limit is 65536,
        // so the copy breaks off part of the way. The block ends the limit before the results are
        // checked.
        const FileSizeLimit limit(64 * 1024);
        r = box.run(KORVEL_BIN, kIntro + load("big"), {"/B"});
    }
    EXPECT_EQ(r.exit_code, 27);  // EFBIG
    EXPECT_EQ(r.file("korvel.cfg"), kStartLog);
    EXPECT_EQ(r.file("big"), big);
    // The part that was already written must not stay behind under any name.
    EXPECT_EQ(new_files(r.dir), std::set<std::string>{"big"});
}
