// The game and the viewer in English, played on the same scripts as in Czech: the same keys do the
// same things (the same files, sounds and exit), every English text stands where its Czech one stands,
// in its look, and fits the panel, box or screen that holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/drawing/fonts.h"
#include "platform/kamenicky.h"
#include "route/move_log.h"
#include "screen/layout.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

struct Text {
    int x = 0, y = 0, font = 0, size = 0, colour = 0, h = 0, v = 0;
    std::string utf8;
};

bool parse_text(const std::string& line, Text& t) {
    if (std::sscanf(line.c_str(), "text %d %d font=%d size=%d colour=%d justify=%d,%d", &t.x, &t.y, &t.font,
                    &t.size, &t.colour, &t.h, &t.v) != 7)
        return false;
    const std::size_t open = line.find('"');
    t.utf8 = line.substr(open + 1, line.size() - open - 2);
    return true;
}

struct Box {
    int x1, y1, x2, y2;
    bool inside(const Box& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
};

// The pixels a text's letters can reach, as the rasteriser places them.
Box box_of(const Text& t) {
    const std::string kamenicky = platform::utf8_to_kamenicky(t.utf8);
    if (platform::is_stroked_font(t.font)) {
        const int w = platform::stroked_text_width(t.font, t.size, kamenicky);
        const int ascent = platform::stroked_text_ascent(t.font, t.size);
        const int descent = platform::stroked_text_descent(t.font, t.size);
        const int left = t.h == 1 ? t.x - w / 2 : t.h == 2 ? t.x - w : t.x;
        const int baseline = t.v == 1 ? t.y + ascent / 2 : t.v == 2 ? t.y + ascent : t.y - descent;
        return {left, baseline - ascent, left + w, baseline + descent};
    }
    const int s = std::max(t.size, 1);
    const int w = 8 * s * static_cast<int>(kamenicky.size()), h = 8 * s;
    const int left = t.h == 1 ? t.x - w / 2 : t.h == 2 ? t.x - w : t.x;
    const int top = t.v == 1 ? t.y - h / 2 : t.v == 0 ? t.y - h : t.y;
    return {left, top, left + w - 1, top + h - 1};
}

// What holds a text: the play screen's panels and boxes (the white area inside their rings), each
// holding the texts centred on its own line or written from a point inside it; or else the screen's
// frame, or the whole screen.
struct Holder {
    Box room;
    int centre_x;
};

std::vector<Holder> holders() {
    std::vector<Holder> out;
    auto inner = [](const screen::Rect& r) { return Box{r.x1 + 4, r.y1 + 4, r.x2 - 4, r.y2 - 4}; };
    // The weekday and the date are centred at 590 on a panel so narrow that its rounded rim's flat
    // sides, 10 pixels beyond the rectangle's, hold them: its white runs 6 pixels past each side.
    const screen::Rect& d = screen::kDatePanel;
    out.push_back({{d.x1 - 6, d.y1 + 4, d.x2 + 6, d.y2 - 4}, screen::kDateTextX});
    out.push_back({inner(screen::kPositionBox), screen::kPositionBox.centre_x()});
    out.push_back({inner(screen::kInventoryPanel), screen::kInventoryTextX});
    out.push_back({inner(screen::kDialogPanel), screen::kDialogTextX});
    out.push_back({inner(screen::kDescriptionPanel), screen::kDescriptionTextX});
    out.push_back({inner(screen::kScreenFrame), -1});
    out.push_back({{0, 0, 639, 479}, -1});
    return out;
}

bool on_a_button(const Text& t) {
    return std::any_of(screen::kButtons.begin(), screen::kButtons.end(),
                       [&](const screen::ButtonLayout& b) { return b.rect.strictly_inside(t.x, t.y); });
}

// The room an English text may take: the smallest holder of its Czech text, widened to the Czech text
// where that one reaches further.
Box room_of(const Text& t) {
    const Box czech = box_of(t);
    for (const Holder& h : holders()) {
        const bool its_own = h.centre_x < 0 || (t.h == 1 ? t.x == h.centre_x : t.h == 0);
        if (its_own && czech.inside(h.room))
            return {std::min(h.room.x1, czech.x1), std::min(h.room.y1, czech.y1),
                    std::max(h.room.x2, czech.x2), std::max(h.room.y2, czech.y2)};
    }
    return czech;
}

// A Czech letter left in an English text means a text that is not translated.
bool has_czech_letters(const std::string& utf8) {
    static const std::string kLetters[] = {"á", "é", "ě", "š", "č", "ř", "ž", "ý", "í", "ů", "ú", "ď",
                                           "ť", "ň", "Ě", "Š", "Č", "Ř", "Ž", "Ý", "Í", "Ú", "Ů"};
    // A name keeps its letters.
    if (utf8.find("Kulová") != std::string::npos) return false;
    return std::any_of(std::begin(kLetters), std::end(kLetters),
                       [&](const std::string& l) { return utf8.find(l) != std::string::npos; });
}

struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args = {};
    std::string saved = {};  // a saved position "p" in the folder, when not empty
    bool viewer = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

harness::Run play(const Case& c, const char* lang) {
    Sandbox box;
    harness::write_sound_files(box);
    if (!c.saved.empty()) box.write("p", c.saved);
    std::vector<std::string> args = c.args;
    args.push_back(std::string("--lang=") + lang);
    return box.run(c.viewer ? CITYMAP_BIN : KORVEL_BIN, c.script, args);
}

std::string load_p() { return keys("F3") + keys("a") + "type p\n" + keys("Enter"); }

// Every dialog of the function keys, each answered both ways where it asks.
std::string function_keys() {
    return keys("F1") + any_key() + keys("F2") + keys("n") + keys("F2") + keys("a") + "type p\n" +
           keys("Enter") + keys("F3") + keys("a") + "type nic\n" + keys("Enter") + any_key() + keys("F3") +
           keys("a") + "type a?b\n" + keys("Enter") + any_key() + keys("F4") + keys("n") + keys("F4") +
           keys("a") + any_key() + keys("F10") + keys("n");
}

// The item dialogs where nothing can be done, and brute force put down.
std::string idle_dialogs() {
    return pick("P", brute_force) + any_key() + pick("O", brute_force) + any_key() + keys("V") + keys("Esc") +
           keys("R") + keys("Esc");
}

std::vector<Case> cases() {
    const std::string rich = kStart + to_postwoman() + rob_postwoman();
    const std::string rubbish =
        kStart + to_postwoman() + postwoman_to_flat() + keys("R") + keys("Enter") + keys("o") + keys("a");
    std::vector<Case> out = {
        {"the opening screens and the dialogs",
         kStart + any_key() + any_key() + function_keys() + idle_dialogs(),
         {}},
        {"the winning walk", to_the_well_ready() + burn_well() + closing_screens(), {"/B"}},
        {"examining everything",
         kStart + to_postwoman() + postwoman_to_flat() + keys("R") + keys("Enter") + keys("d") + keys("n") +
             keys("R") + keys("Down") + keys("Enter") + any_key() + keys("R") + keys("Enter") + keys("o") +
             keys("n") + tear_sofa() + keys("R") + keys("Down") + keys("Enter") + any_key(),
         {"/B"}},
        {"the kiosk, the cars, the well and the rat",
         rich + south() + east(2) + south(3) + east() + keys("R") + keys("Enter") + any_key() + buy("1") +
             west() + north(3) + west(4) + north(3) + west(2) + south() + west(2) + keys("R") +
             keys("Enter") + any_key() + pick("O", cash) + keys("1") + any_key(),
         {"/B"}},
        {"the empty revolver",
         rich + south() + east(2) + south(3) + west() + south() + buy_revolver() + pick("O", revolver) +
             any_key() + north() + east(2) + kiosk_to_office() + shoot_tk(),
         {"/B"}},
        {"the cigarettes", rich + south() + east(2) + south(3) + east() + buy("3"), {"/B"}},
        {"the rat",
         kStart + south(4) + east(2) + east(2) + east(2) + south() + keys("D") + south() + east() +
             pick("T", brute_force) + any_key(),
         {"/B"}},
        {"the red folder in the office",
         kStart + to_postwoman() + postwoman_to_flat() + tear_sofa() + south(6) + west(6) + north(3) +
             east(2),
         {"/B"}},
        {"things put down where others lie",
         rich + postwoman_to_flat() + tear_sofa() + pick("P", red_folder) + any_key() + pick("P", cash) +
             any_key(),
         {"/B"}},
        {"littering", rubbish + south(6) + west(6) + north(3) + pick("P", 6) + any_key() + east(), {"/B"}},
        {"the screen saver",
         "key Enter\nwait 30900\nwait 1050\nkey x\n",
         {"/B", "/S", "--clock=1993-12-21T10:05:50.00"}},
        {"the viewer", "key Enter\nkey x\n", {}, {}, true},
    };
    // The date panel on every day of the week.
    for (int day = 19; day <= 25; ++day)
        out.push_back({"a weekday", kStart, {"/B", "--clock=1993-12-" + std::to_string(day) + "T10:00:00"}});
    // Every deadly place, entered from its neighbour.
    struct Death {
        int x, y, z;
        const char* key;
    };
    for (const Death& d : {Death{5, 3, 1, "Up"}, Death{10, 7, 1, "Left"}, Death{14, 9, 1, "Left"},
                           Death{17, 9, 1, "Down"}, Death{18, 9, 1, "Down"}, Death{22, 7, 1, "Right"},
                           Death{22, 8, 1, "Right"}, Death{23, 11, 0, "Right"}})
        out.push_back({"a deadly place",
                       kStart + load_p() + keys(d.key) + keys("F1") + any_key(),
                       {"/B"},
                       route::log_line(d.x, d.y, d.z)});
    return out;
}

std::vector<std::string> lines_but_texts(const harness::Run& r) {
    std::vector<std::string> out;
    for (const std::string& l : r.transcript)
        if (l.rfind("text ", 0) != 0 && l.rfind("say ", 0) != 0) out.push_back(l);
    return out;
}

// The marks of keys drawn over a text, letters alone or a few letters among spaces, and the title's
// letters typed one a cell (checked against their cells apart).
bool is_mark(const std::string& utf8) {
    const std::string kamenicky = platform::utf8_to_kamenicky(utf8);
    if (kamenicky.size() == 1) return true;
    int letters = 0;
    for (const char c : kamenicky) {
        const auto b = static_cast<unsigned char>(c);
        if (b == ' ') continue;
        if (!std::isalpha(b) && b < 0x80) return false;
        ++letters;
    }
    return letters > 0 && letters <= 2 && kamenicky.find(' ') != std::string::npos;
}

// The texts but the buttons' words (checked with the layout) and the marks drawn over texts.
std::vector<Text> texts_off_buttons(const harness::Run& r) {
    std::vector<Text> out;
    for (const std::string& l : r.transcript)
        if (Text t; parse_text(l, t) && !on_a_button(t) && !is_mark(t.utf8)) out.push_back(t);
    return out;
}

// The list of what lies here: left-justified words of the small font in the description panel's two
// bottom rows.
bool is_listed_here(const Text& t) {
    return t.font == platform::kSmallFont && t.h == 0 && (t.y == 445 || t.y == 455);
}

bool overlap(const Box& a, const Box& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Texts written one after another in one font and size are one block of a screen (a description, a
// dialog, the list of what lies here): no two English texts of a block overlap where the Czech ones
// stand apart.
void expect_no_new_overlaps(const std::vector<Text>& czech, const std::vector<Text>& english) {
    for (std::size_t start = 0, end = 0; start < english.size(); start = end) {
        for (end = start + 1; end < english.size() && english[end].font == english[start].font &&
                              english[end].size == english[start].size;
             ++end) {}
        for (std::size_t i = start; i < end; ++i)
            for (std::size_t j = i + 1; j < end; ++j)
                EXPECT_FALSE(overlap(box_of(english[i]), box_of(english[j])) &&
                             !overlap(box_of(czech[i]), box_of(czech[j])))
                    << "\"" << english[i].utf8 << "\" and \"" << english[j].utf8 << "\" overlap";
    }
}

class InEnglish : public ::testing::TestWithParam<Case> {};

TEST_P(InEnglish, TheSameKeysPlayTheSameGameAndEveryTextFitsWhereTheCzechOneStands) {
    const Case& c = GetParam();
    const harness::Run cs = play(c, "cs");
    const harness::Run en = play(c, "en");
    ASSERT_EQ(cs.exit_code, en.exit_code) << en.err;
    EXPECT_EQ(cs.file("korvel.cfg"), en.file("korvel.cfg"));
    EXPECT_EQ(cs.file("p"), en.file("p"));
    EXPECT_EQ(lines_but_texts(cs), lines_but_texts(en));
    const std::vector<Text> czech = texts_off_buttons(cs), english = texts_off_buttons(en);
    ASSERT_EQ(czech.size(), english.size());
    for (std::size_t i = 0; i < czech.size(); ++i) {
        const Text &a = czech[i], &b = english[i];
        const std::string what = "\"" + b.utf8 + "\" for \"" + a.utf8 + "\"";
        // A word of the list of what lies here follows the words before it as a sentence does.
        const bool flows = is_listed_here(a) && is_listed_here(b);
        EXPECT_TRUE((flows || (a.x == b.x && a.y == b.y)) && a.font == b.font && a.size == b.size &&
                    a.colour == b.colour && a.h == b.h && a.v == b.v)
            << what << " is not drawn as the Czech text is";
        EXPECT_FALSE(has_czech_letters(b.utf8)) << what << " is not translated";
        const Box room = room_of(a), mine = box_of(b);
        EXPECT_TRUE(mine.inside(room))
            << what << " reaches " << mine.x1 << "," << mine.y1 << "-" << mine.x2 << "," << mine.y2
            << " out of " << room.x1 << "," << room.y1 << "-" << room.x2 << "," << room.y2;
    }
    expect_no_new_overlaps(czech, english);
}

// The left edge of each letter of a text, as the rasteriser places it.
std::vector<int> letter_lefts(const Text& t) {
    const std::string kamenicky = platform::utf8_to_kamenicky(t.utf8);
    const bool stroked = platform::is_stroked_font(t.font);
    auto width = [&](std::size_t n) {
        return stroked ? platform::stroked_text_width(t.font, t.size, kamenicky.substr(0, n))
                       : 8 * std::max(t.size, 1) * static_cast<int>(n);
    };
    const int w = width(kamenicky.size());
    const int left = t.h == 1 ? t.x - w / 2 : t.h == 2 ? t.x - w : t.x;
    std::vector<int> out;
    for (std::size_t i = 0; i < kamenicky.size(); ++i) out.push_back(left + width(i));
    return out;
}

// Every mark of a key drawn over a text off the buttons stands on the same letter of the text under
// it (the last text drawn on its line that it lies within), so the letter that blinks or changes
// colour is the key's.
TEST_P(InEnglish, EveryMarkStandsOnTheLetterItMarks) {
    const harness::Run en = play(GetParam(), "en");
    std::vector<Text> under;  // the texts a mark may be drawn over
    int marks = 0;
    for (const std::string& l : en.transcript) {
        Text t;
        if (!parse_text(l, t) || on_a_button(t)) continue;
        if (!is_mark(t.utf8)) {
            // Written from the top down: a text starts its line afresh and ends what stood below it.
            std::erase_if(under, [&](const Text& u) { return u.y >= t.y; });
            under.push_back(t);
            continue;
        }
        // Drawn over a text: on its line, in its font, within its letters (a digit of the map is not).
        const Box me = box_of(t);
        const auto it = std::find_if(under.begin(), under.end(), [&](const Text& u) {
            const Box b = box_of(u);
            return u.y == t.y && u.font == t.font && u.size == t.size && me.x1 >= b.x1 && me.x2 <= b.x2;
        });
        if (it == under.end()) continue;
        const std::string text = platform::utf8_to_kamenicky(it->utf8);
        const std::string mark = platform::utf8_to_kamenicky(t.utf8);
        const std::vector<int> at = letter_lefts(*it), mine = letter_lefts(t);
        for (std::size_t i = 0; i < mark.size(); ++i) {
            if (mark[i] == ' ') continue;
            ++marks;
            const auto j = std::find(at.begin(), at.end(), mine[i]);
            EXPECT_TRUE(j != at.end() && text[static_cast<std::size_t>(j - at.begin())] == mark[i])
                << "'" << mark[i] << "' of \"" << t.utf8 << "\" is not on its letter of \"" << it->utf8
                << "\"";
        }
    }
    if (GetParam().name == std::string("the opening screens and the dialogs")) {
        EXPECT_GT(marks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, InEnglish, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The lists of what lies here a run draws, each as its words (the heading, drawn after them, ends one).
std::vector<std::vector<Text>> lists_here(const harness::Run& r, const std::string& heading) {
    std::vector<std::vector<Text>> out;
    std::vector<Text> words;
    for (const std::string& l : r.transcript) {
        Text t;
        if (!parse_text(l, t)) continue;
        if (!is_listed_here(t)) words.clear();
        else if (t.utf8 != heading) words.push_back(t);
        else out.push_back(std::exchange(words, {}));
    }
    return out;
}

int small_width(const std::string& utf8) {
    return platform::stroked_text_width(platform::kSmallFont, 4, platform::utf8_to_kamenicky(utf8));
}

// One, two and three things put down in the secretary's flat: the English list reads as a sentence,
// one space after each name, "and" before the last, a full stop at the end, all in the description
// panel; the screen's speech reads it so.
TEST(Language, WhatLiesHereReadsAsASentenceInEnglish) {
    const std::string walk = kStart + to_postwoman() + rob_postwoman() + postwoman_to_flat() + keys("R") +
                             keys("Enter") + keys("o") + keys("a") + tear_sofa() + pick("P", red_folder) +
                             any_key() + pick("P", cash) + any_key() + pick("P", 6) + any_key() + keys("F8");
    Sandbox box;
    harness::write_sound_files(box);
    const harness::Run r = box.run(KORVEL_BIN, walk, {"/B", "--speech", "--lang=en"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::vector<std::string>> expected = {
        {"the red folder."},
        {"the red folder", "and the money."},
        {"the red folder,", "the rubbish", "and the money."},
    };
    std::vector<std::vector<Text>> lists = lists_here(r, "You can see:");
    ASSERT_GE(lists.size(), expected.size());
    lists.erase(lists.begin(), lists.end() - static_cast<std::ptrdiff_t>(expected.size()));
    const int space = small_width(" ");
    const int first = 20 + small_width("You can see: ");  // past the heading, which stands at 20
    for (std::size_t n = 0; n < expected.size(); ++n) {
        std::vector<std::string> words;
        for (const Text& t : lists[n]) words.push_back(t.utf8);
        EXPECT_EQ(words, expected[n]);
        for (std::size_t k = 0; k < lists[n].size(); ++k) {
            const Text& t = lists[n][k];
            const int x = k == 0 ? first : lists[n][k - 1].x + small_width(lists[n][k - 1].utf8) + space;
            EXPECT_TRUE(t.x == x && t.y == 445) << "\"" << t.utf8 << "\" at " << t.x << "," << t.y;
            EXPECT_LE(box_of(t).x2, screen::kDescriptionPanel.x2 - 4) << t.utf8;
        }
    }
    EXPECT_TRUE(r.has("You can see: the red folder, the rubbish and the money. Today is")) << "F8";
}

}  // namespace

namespace {

// The text screens of a run without a display (the terminal's), in the environment given.
std::string text_screens(const std::string& environment, const std::string& options = "") {
    Sandbox box;
    const std::string cmd =
        "cd '" + box.dir().string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + environment +
        " SDL_VIDEODRIVER=none '" + KORVEL_BIN + "' " + options + " </dev/null >out.txt 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()) >> 8, 1) << cmd;
    harness::Run r;
    r.dir = box.dir();
    return r.file("out.txt");
}

}  // namespace

// A window run speaks the language the locale asks for, --lang before it; the first variable set
// decides.
TEST(Language, AWindowRunTakesTheLocaleUnlessTheCommandLineChooses) {
    const std::string czech = "Stiskem klavesy Q prerusite program.\nNelze nainstalovat ovladac grafiky.\n";
    const std::string english = "Press Q to stop the program.\nCannot install the graphics driver.\n";
    struct Case {
        std::string environment, options;
        const std::string& expected;
    };
    for (const Case& c :
         {Case{"", "", czech}, Case{"LANG=en_US.UTF-8", "", english}, Case{"LANG=C.UTF-8", "", czech},
          Case{"LC_MESSAGES=en_GB LANG=cs_CZ", "", english}, Case{"LC_ALL=cs_CZ.UTF-8 LANG=en_US", "", czech},
          Case{"LANGUAGE=en:cs LC_ALL=cs_CZ.UTF-8", "", english},
          Case{"LANG=en_US.UTF-8", "--lang=cs", czech}, Case{"", "--lang=en", english}})
        EXPECT_NE(text_screens(c.environment, c.options).find(c.expected), std::string::npos)
            << c.environment << " " << c.options;
}

// A script plays the same everywhere: the locale never changes its language.
TEST(Language, AScriptRunIsCzechWhateverTheLocale) {
    Sandbox box;
    box.set_env("LANG", "en_US.UTF-8");
    box.set_env("LANGUAGE", "en");
    const harness::Run r = box.run(KORVEL_BIN, "key Enter\n", {"/B"});
    EXPECT_TRUE(r.has("\"Nacházíš se v Korvelu.\""));
    const harness::Run en = box.run(KORVEL_BIN, "key Enter\n", {"/B", "--lang=en"});
    EXPECT_TRUE(en.has("\"You are in Korvel.\""));
}

// F6 and F7 in English name the keys of the ways and actions, and the money in words.
TEST(Language, TheSpeechKeysSpeakTheLanguage) {
    const harness::Run r = harness::korvel(
        kStart + to_postwoman() + rob_postwoman() + keys("F6") + keys("F7"), {"/B", "--speech", "--lang=en"});
    EXPECT_TRUE(r.has(
        "say \"You can go: south, Down arrow. You can: put down, key P; take, key V; examine, key R; "
        "attack, key T; use, key O. Function keys: F1 More info; F2 Save position; F3 Load position; "
        "F4 Print position; F10 Quit the program. Speech: F5 again, Shift+F5 earlier, F6 what you can do "
        "here, F7 what you carry, F8 the screen. Ctrl silence, Ctrl+Up arrow faster, Ctrl+Down arrow "
        "slower.\""));
    EXPECT_TRUE(r.has("say \"You carry: Brute force and Money. You have a million dollars.\""));
}

// The text screens (the intro, a stop with Q, an adapter refused, no driver) fit the console's 79
// columns in every language, so no line wraps.
TEST(Language, EveryLineOfTheTextScreensFitsSeventyNineColumns) {
    struct Run {
        std::string script, adapter;
    };
    for (const char* lang : {"cs", "en"})
        for (const char* program : {KORVEL_BIN, CITYMAP_BIN})
            for (const Run& run : {Run{"key q\n", "vga"}, Run{"key Enter\n", "cga"},
                                   Run{"key Enter\n", "mcga"}, Run{"key Enter\n", "none"}}) {
                Sandbox box;
                const harness::Run r =
                    box.run(program, run.script, {std::string("--lang=") + lang, "--adapter=" + run.adapter});
                ASSERT_EQ(r.exit_code, 1) << lang << " " << run.adapter;
                std::istringstream out(r.out);
                for (std::string line; std::getline(out, line);) {
                    std::size_t columns = 0;
                    for (std::size_t i = 0; i < line.size(); ++columns) platform::utf8_next(line, i);
                    EXPECT_LE(columns, 79u) << lang << " " << run.adapter << ": " << line;
                }
                if (lang == std::string("en") && run.adapter == "vga") {
                    EXPECT_NE(r.out.find("\nThis program runs only on computers with a VGA card and a colour "
                                         "VGA monitor!\n"),
                              std::string::npos)
                        << r.out;
                }
            }
}

namespace {

// The same scripts in the pseudo-locale of the test builds: every text accented, about 40 % longer and
// between brackets. A text drawn without its brackets is one the catalogue never saw (composed or
// written without passing through it), and one with only one of them was cut by the code: neither a
// translator can mend. (The room each text has is the translator's to keep, as its comment in the
// template says; the English tests above hold the English to it.)
class InPseudoLocale : public ::testing::TestWithParam<Case> {};

std::size_t letters_of(const std::string& kamenicky) {
    return static_cast<std::size_t>(std::count_if(kamenicky.begin(), kamenicky.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return std::isalpha(b) || (b >= 0x80 && b < 0xB0);
    }));
}

TEST_P(InPseudoLocale, EveryTextIsTranslatedWholeAndOnTheScreen) {
    const Case& c = GetParam();
    Sandbox box;
    harness::write_sound_files(box);
    if (!c.saved.empty()) box.write("p", c.saved);
    std::vector<std::string> args = c.args;
    args.emplace_back("--lang=qps");
    const harness::Run r = box.run(c.viewer ? CITYMAP_PSEUDO_BIN : KORVEL_PSEUDO_BIN, c.script, args);
    ASSERT_EQ(r.exit_code, play(c, "cs").exit_code) << r.err;
    int checked = 0;
    for (const std::string& l : r.transcript) {
        Text t;
        if (!parse_text(l, t) || is_mark(t.utf8)) continue;
        const std::string kamenicky = platform::utf8_to_kamenicky(t.utf8);
        const bool opened = t.utf8.find('[') != std::string::npos;
        const bool closed = t.utf8.find(']') != std::string::npos;
        // Names are shown as they are, and so is a file name the player types.
        static const std::string kAsTheyAre[] = {"Quillmoth", "Quillmoth 93", "nic", "a?b"};
        const bool as_it_is =
            std::find(std::begin(kAsTheyAre), std::end(kAsTheyAre), t.utf8) != std::end(kAsTheyAre);
        if (letters_of(kamenicky) > 2 && !as_it_is) {
            EXPECT_TRUE(opened || closed) << "\"" << t.utf8 << "\" is not translated";
        }
        EXPECT_EQ(opened, closed) << "\"" << t.utf8 << "\" is cut";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, InPseudoLocale, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
