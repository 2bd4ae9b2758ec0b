// Walking the world as a player does: every exit of every place of the game's reference data, the keys a
// place does not answer, the fresh game's screen and log, the options' colours, the mouse, the hint and the
// fatal file errors.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "harness.h"
#include "platform/kamenicky.h"
#include "platform/transcript.h"
#include "reference/lists.h"
#include "route/move_log.h"
#include "world/descriptions.h"

using harness::Sandbox;

namespace {

// The moves and the keys that press them, and the action letters.
struct Key {
    const char* handler;
    const char* key;
};

constexpr Key kExits[] = {
    {"north", "Up"},   {"north-stay", "Up"},   {"south", "Down"}, {"west", "Left"},
    {"east", "Right"}, {"east-stay", "Right"}, {"up", "N"},       {"down", "D"},
    {"up", "n"},       {"down", "d"},  // a letter works in either case
};
constexpr Key kActions[] = {{"drop", "P"}, {"take", "V"}, {"examine", "R"}, {"use", "O"}, {"attack", "T"}};

// The script that loads a saved position holding one place, from the start place.
std::string load_position(const Sandbox& box, int x, int y, int z) {
    // Loading replaces the log, so the tests below expect korvel.cfg to begin with this cell and
    // not with the 16 5 1 of the fresh game.
    box.write("p", route::log_line(x, y, z));
    return "key Enter\nkey F3\nkey a\ntype p\nkey Enter\n";
}

// Whether a place of the game's reference data answers a handler in a fresh game.
bool offered(const reference::PlaceRow& p, std::string_view handler) {
    for (const std::string_view list : {p.arrows, p.letters})
        for (const reference::Entry& e : reference::expand(list))
            if (e.name == handler && reference::runs_at_start(p, e)) return true;
    return false;
}

// Builds the description's first line just as the transcript writes it, so that finding it marks
// an entry into the place. The place needs at least one description line, as front() on an empty
// list is undefined.
std::string first_line_text(int x, int y, int z) {
    const auto lines = world::description_lines(x, y, z);
    return "text 260 " + std::to_string(lines.front().y) + " font=5 size=0 colour=1 justify=1,1 " +
           platform::Transcript::quote(lines.front().text);
}

int count_from(const harness::Run& r, const std::string& needle, int from) {
    int n = 0;
    // Searching on from i + 1 counts transcript lines: two hits inside one line count once.
    for (int i = r.find(needle, from); i >= 0; i = r.find(needle, i + 1)) ++n;
    return n;
}

}  // namespace

// Where each exit leads is the game's reference data's, not the place table's.
TEST(Walk, EveryExitOfEveryPlaceLeadsWhereTheReferenceSays) {
    int exits = 0;
    for (const reference::PlaceRow& p : reference::kPlaces) {
        for (const Key& e : kExits) {
            if (!offered(p, e.handler)) continue;
            const reference::Cell to = reference::destination(e.handler, {p.x, p.y, p.z});
            const int tx = to.x, ty = to.y, tz = to.z;
            Sandbox box;
            const auto r =
                box.run(KORVEL_BIN, load_position(box, p.x, p.y, p.z) + "key " + e.key + "\n", {"/B"});
            const std::string where =
                std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + " " + e.key;
            ASSERT_EQ(r.exit_code, 0) << where << r.err;
            EXPECT_EQ(r.file("korvel.cfg"), route::log_line(p.x, p.y, p.z) + route::log_line(tx, ty, tz))
                << where;
            const int loaded = r.find("\"" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                                      std::to_string(p.z) + "\"");
            ASSERT_GE(loaded, 0) << where;
            const std::string box_text =
                "\"" + std::to_string(tx) + "," + std::to_string(ty) + "," + std::to_string(tz) + "\"";
            const int moved = r.find(box_text, loaded + 1);
            EXPECT_GE(moved, 0) << where;
            EXPECT_GE(r.find(first_line_text(tx, ty, tz), moved), 0) << where;
            ++exits;
        }
    }
    EXPECT_GT(exits, 100);
}

TEST(Walk, KeysAPlaceDoesNotOfferDoNothing) {
    for (const reference::PlaceRow& p : reference::kPlaces) {
        Sandbox box;
        std::string script = load_position(box, p.x, p.y, p.z);
        std::set<std::string> answered, keys;
        for (const Key& e : kExits) {
            keys.insert(e.key);
            if (offered(p, e.handler)) answered.insert(e.key);
        }
        for (const std::string& k : keys)
            if (!answered.count(k)) script += "key " + k + "\n";
        if (!offered(p, "load")) script += "key F3\n";
        for (const Key& a : kActions)
            if (!offered(p, a.handler)) script += std::string("key ") + a.key + "\n";
        script += "key H\n";  // a plain capital H is never the Up arrow
        const auto r = box.run(KORVEL_BIN, script, {"/B"});
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
        ASSERT_EQ(r.exit_code, 0) << where << r.err;
        EXPECT_EQ(r.file("korvel.cfg"), route::log_line(p.x, p.y, p.z)) << where;
        const int box_drawn = r.find("\"" + where + "\"", r.find("Chceš načíst"));
        const int loaded = r.find(first_line_text(p.x, p.y, p.z), box_drawn);
        ASSERT_GE(loaded, 0) << where;
        EXPECT_EQ(count_from(r, first_line_text(p.x, p.y, p.z), loaded + 1), 0) << where << ": drawn again";
    }
}

TEST(Walk, AFreshGameStartsAtTheCityStreet) {
    Sandbox box;
    box.write("korvel.cfg", "left over from an earlier run\r\n");
    const auto r = box.run(KORVEL_BIN, "key Enter\nshot start.png\n", {"/B"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.file("korvel.cfg"), std::string("\x31\x36\x20\x35\x20\x31\x0d\x0a"));
    const auto shot = box.shot("start.png");
    EXPECT_EQ(shot.at(180, 70), 15);  // the start cell's dot in the dialog panel
    const char* block_a[] = {"Nacházíš se v Korvelu.", "Budovy a la babylónská věž,",
                             "auta, co se jen stěží vtěsnají", "na přeplněnou silnici.", "Zkrátka Amerika !"};
    int at = 0;
    // The lines lie 31 pixels apart, at y 181, 212, 243, 274 and 305. Carrying the index forward
    // also fixes their order.
    for (int i = 0; i < 5; ++i) {
        at = r.find("text 260 " + std::to_string(181 + 31 * i) + " font=5 size=0 colour=1 justify=1,1 \"" +
                        block_a[i] + "\"",
                    at);
        EXPECT_GE(at, 0) << block_a[i];
    }
    EXPECT_TRUE(r.has("text 315 115 font=2 size=4 colour=15 justify=1,1 \"16,5,1\""));
    // the labels of a text button and a key button centred on their buttons
    EXPECT_TRUE(r.has("text 392 109 font=2 size=5 colour=15 justify=1,1 \"Nahoru\""));
    // The backslash is doubled because the transcript spells a control character out: code 0x18
    // appears there as the four characters \x18.
    EXPECT_TRUE(r.has("text 570 402 font=0 size=1 colour=11 justify=1,1 \"\\x18\""));
    EXPECT_TRUE(r.has("text 567 259 font=2 size=4 colour=15 justify=1,1 \"\\x12  Hrubá síla      \\x13\""));
    EXPECT_FALSE(r.has("$ "));
    EXPECT_FALSE(r.has("Vidíš tyto věci:"));
}

TEST(Walk, ColourOptionsPaintPanelsAndButtons) {
    struct Case {
        std::vector<std::string> args;
        int colour;
        int bevel;
    };
    // Rows two and three give the same colours, so the order of the parameters does not matter.
    // Small letters in /mono, or /MONO in fifth place behind four others, leave the colours at 1
    // and 9; /MONO in second place turns them to 0 and 8.
    for (const Case& c : {Case{{"/B"}, 1, 9}, Case{{"/B", "/SF", "/Z"}, 13, 5},
                          Case{{"/Z", "/SF", "/B"}, 13, 5}, Case{{"/B", "/mono"}, 1, 9},
                          Case{{"/B", "a", "b", "c", "/MONO"}, 1, 9}, Case{{"/B", "/MONO"}, 0, 8}}) {
        Sandbox box;
        const auto r = box.run(KORVEL_BIN, "key Enter\nshot s.png\n", c.args);
        ASSERT_EQ(r.exit_code, 0);
        const auto s = box.shot("s.png");
        EXPECT_EQ(s.at(150, 100), c.colour) << c.args.back();  // inside the dialog panel
        EXPECT_EQ(s.at(570, 300), c.colour);                   // the inventory panel
        EXPECT_EQ(s.at(480, 130), c.colour);                   // the face of a text button
        EXPECT_EQ(s.at(315, 99), c.bevel);                     // the position box's light edge
        EXPECT_EQ(s.at(315, 131), 0);
    }
}

TEST(Walk, MouseClicksActStrictlyInsideAButton) {
    struct Case {
        std::vector<std::string> args;
        int x, y;
        std::string log;
    };
    const std::string start = route::log_line(16, 5, 1);
    // The click at 570,400 moves north, while x 565 and y 415 lie on the button's edges and do not
    // count. The last row repeats the first click without /M, and then the mouse does nothing.
    for (const Case& c :
         {Case{{"/B", "/M"}, 570, 400, start + route::log_line(16, 4, 1)},
          Case{{"/B", "/M"}, 565, 400, start}, Case{{"/B", "/M"}, 570, 415, start},
          Case{{"/B", "/M"}, 570, 440, start + route::log_line(16, 6, 1)}, Case{{"/B"}, 570, 400, start}}) {
        Sandbox box;
        const auto r = box.run(
            KORVEL_BIN, "key Enter\nclick " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n", c.args);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.file("korvel.cfg"), c.log) << c.x << "," << c.y << " " << c.args.size();
    }
}

TEST(Walk, TheLineAfterAClickRunsOnceTheProgramHasActedOnTheClick) {
    // A close, a key or a further click after a click never overtakes the move the click makes, and a
    // click that opens a question still lets the answer through.
    struct Case {
        const char* script;
        std::vector<std::array<int, 3>> log;
    };
    // In the second row y goes from 5 to 4 and back to 5, which makes three log lines. In the last
    // row the first click opens a question, and N has to answer it before the click at 570,440 can
    // move the player south to 16,6,1.
    const Case cases[] = {
        {"click 570 402\nclose\n", {{16, 5, 1}, {16, 4, 1}}},
        {"click 570 402\nclick 570 440\nclose\n", {{16, 5, 1}, {16, 4, 1}, {16, 5, 1}}},
        {"click 570 440\nclick 570 440\n", {{16, 5, 1}, {16, 6, 1}, {16, 7, 1}}},
        {"click 570 440\nkey Up\nclose\n", {{16, 5, 1}, {16, 6, 1}, {16, 5, 1}}},
        {"click 570 440\nshot s.png\nkey Down\n", {{16, 5, 1}, {16, 6, 1}, {16, 7, 1}}},
        {"click 510 40\nkey N\nclick 570 440\nclose\n", {{16, 5, 1}, {16, 6, 1}}},
    };
    for (const Case& c : cases) {
        Sandbox box;
        const auto r = box.run(KORVEL_BIN, std::string("key Space\n") + c.script, {"/M", "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.script << r.err;
        std::string log;
        for (const auto& p : c.log) log += route::log_line(p[0], p[1], p[2]);
        EXPECT_EQ(r.file("korvel.cfg"), log) << c.script;
    }
}

TEST(Walk, AHeldButtonMovesOncePerPlaceAndActsAgainOnTheNextPlace) {
    Sandbox box;
    // Held over the south button: one move per arrival; the next place's south button acts too.
    const auto r =
        box.run(KORVEL_BIN, "key Enter\nmouse 570 440\npress\nkey x\nrelease\nshot s.png\n", {"/B", "/M"});
    EXPECT_EQ(r.exit_code, 0);
    const std::string log = r.file("korvel.cfg");
    // The first 16 bytes are two lines of 8. How many moves follow while the button is held is
    // left open: the size check asks only for lines of 8 bytes, which holds while y has one digit,
    // since 16 10 1 would take 9.
    EXPECT_EQ(log.substr(0, 16), route::log_line(16, 5, 1) + route::log_line(16, 6, 1));
    EXPECT_EQ(log.size() % 8, 0u);
    // the pointer starts at (600, 400) and is shown once play begins
    const auto s = box.shot("s.png");
    EXPECT_EQ(s.at(570, 440), 0);   // the pointer's tip: black outline
    EXPECT_EQ(s.at(571, 441), 15);  // and white inside
}

TEST(Walk, TheHintShowsAProverbThenTheTrailAndEntersThePlaceAgain) {
    Sandbox box;
    const auto r = box.run(KORVEL_BIN, "key Enter\nkey Down\nkey F1\nkey x\nshot s.png\n", {"/B"});
    EXPECT_EQ(r.exit_code, 0);
    const char* firsts[] = {"Bez peněz",     "Kdo chce psa bít,", "Jablko nepadá",   "Nepůjde-li hora",
                            "Tak dlouho se", "Bez práce",         "První vlašťovka", "Kdo jinému",
                            "Kdo se bojí,",  "Jak si kdo ustele,"};
    int proverb = -1;
    // The test does not fix which of the ten proverbs comes up: it accepts any of them by its
    // first line, and the index found is where the searches for the hint and the redrawn place
    // begin.
    for (const char* f : firsts)
        if (int i = r.find(std::string("text 145 30 font=5 size=0 colour=14 justify=1,1 \"") + f + "\"");
            i >= 0)
            proverb = i;
    ASSERT_GE(proverb, 0);
    EXPECT_GE(r.find("\"Čekám na stisk libovolné klávesy...\"", proverb), 0);
    EXPECT_GE(r.find(first_line_text(16, 6, 1), proverb), 0);  // the place again
    // Leaving the hint draws the place again but logs nothing, so the two lines are the start and
    // the one step south.
    EXPECT_EQ(r.file("korvel.cfg"), route::log_line(16, 5, 1) + route::log_line(16, 6, 1));
    const auto s = box.shot("s.png");
    // One step south puts the next dot ten pixels lower, at y 80 instead of 70, with x unchanged.
    EXPECT_EQ(s.at(180, 70), 15);  // the trail: both cells
    EXPECT_EQ(s.at(180, 80), 15);
}

TEST(Walk, AFatalFileErrorEndsWithTheErrorNumber) {
    {
        Sandbox box;
        // A device is no move log: refused before a byte is written.
        std::filesystem::create_symlink("/dev/full", box.dir() / "korvel.cfg");
        const auto r = box.run(KORVEL_BIN, "key Enter\n", {"/B"});
        EXPECT_EQ(r.exit_code, 22);  // EINVAL
        EXPECT_NE(r.err.find("create korvel.cfg"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Invalid argument"), std::string::npos) << r.err;
        // The error number is both the exit code and the transcript's last line, and the switch
        // back to text mode must be on record too.
        EXPECT_EQ(r.transcript.back(), "exit 22");
        EXPECT_TRUE(r.has("mode text"));
    }
    {
        Sandbox box;
        // A directory in the log's place gives another error number than the device does, and it
        // must still be there afterwards: the program may not replace what it cannot open.
        std::filesystem::create_directory(box.dir() / "korvel.cfg");
        const auto r = box.run(KORVEL_BIN, "key Enter\n", {"/B"});
        EXPECT_EQ(r.exit_code, 21);  // EISDIR
        EXPECT_NE(r.err.find("korvel.cfg"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_directory(box.dir() / "korvel.cfg"));
    }
}

TEST(Walk, ALoadMovesThePlayerButKeepsThePresentItems) {
    Sandbox box;
    // Save at the start, walk to the can and take it, load the start again: the can is still carried.
    std::string take = "key V\n";
    // Eight Downs from row 0 reach row 8, the can; the x after Enter answers the any-key wait. The
    // drop below uses the same row.
    for (int i = 0; i < 8; ++i) take += "key Down\n";
    take += "key Enter\nkey x\n";
    std::string drop = "key P\n";
    for (int i = 0; i < 8; ++i) drop += "key Down\n";
    drop += "key Enter\nkey x\n";
    const auto r =
        box.run(KORVEL_BIN,
                "key Enter\nkey F2\nkey a\ntype s\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Down\n"
                "key Right\n" +
                    take + "key F3\nkey a\ntype s\nkey Enter\n" + drop,
                {"/B"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The fresh game has drawn 16,5,1 already, so the search begins at the load question.
    const int loaded = r.find("\"16,5,1\"", r.find("Chceš načíst"));
    ASSERT_GE(loaded, 0);
    EXPECT_GE(r.find("\"plechovku.\"", loaded), 0);  // "Položil jsi" / "plechovku.": it was still carried
    // The load restarts the log at 16 5 1 and discards the walk to the can. The drop then enters
    // the same place again, which adds the second line.
    EXPECT_EQ(r.file("korvel.cfg"), route::log_line(16, 5, 1) + route::log_line(16, 5, 1));
}
