// What the speech says of a screen update: new texts read once, in reading order; redraws, marked
// letters, frames and arrows never read; a selection frame reads the row it marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kamenicky.h"
#include "platform/speech/screen_reader.h"
#include "platform/speech/speech.h"

using platform::ScreenReader;

namespace {

// One step of a fixture: a text drawn (colour stands for the style), an area cleared, or a look that
// expects an utterance.
struct Step {
    // The kind decides which fields count: `text` uses x, y, colour and s, `clear` uses both
    // corners, `look` uses s alone, and `forget` uses none of them.
    enum Kind { text, clear, look, forget } kind;
    int x = 0, y = 0, x2 = 0, y2 = 0, colour = 15;
    // For a look, the empty string and null differ: "" demands silence, while null takes the
    // utterance without comparing it, for a look that only sets the scene.
    const char* s = "";
};
// The two zeros fill x2 and y2, which a text step does not use; without them the colour would land
// in x2.
Step T(int x, int y, const char* utf8, int colour = 15) { return {Step::text, x, y, 0, 0, colour, utf8}; }
Step C(int x1, int y1, int x2, int y2) { return {Step::clear, x1, y1, x2, y2}; }
Step L(const char* said) { return {Step::look, 0, 0, 0, 0, 0, said}; }
Step F() { return {Step::forget}; }

const Step kPanel = C(20, 170, 495, 465);  // the description panel
// Covers the rows the cases draw at x 567, y 233 to 324, so a case can clear the list and draw it
// again as one update.
const Step kInventory = C(520, 220, 620, 380);

// The steps run in order on one reader, so what an earlier look said decides what a later one may
// still say.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Texts stand in drawing order, which need not be reading order: "klíčky," at x 110 is drawn
// before "Vidíš tyto věci:" at x 20 on the same row, yet is expected after it.
const Case kCases[] = {
    {"a text cleared and looked at without it is new when it comes back, after idle looks too",
     {kPanel, T(260, 181, "Jih", 1), L("Jih"), L(""), kPanel, L(""), L(""), T(260, 181, "Jih", 1), L("Jih")}},
    {"a panel drawn again as it was says nothing",
     {kPanel, T(260, 181, "Zkrátka Amerika !", 1), L("Zkrátka Amerika !"), kPanel,
      T(260, 181, "Zkrátka Amerika !", 1), kPanel, T(260, 181, "Zkrátka Amerika !", 1), L("")}},
    {"a new description is read whole, its first line too",
     {kPanel, T(260, 181, "Nacházíš se v Korvelu.", 1), T(260, 212, "Zkrátka Amerika !", 1), L(nullptr),
      kPanel, T(260, 181, "Nacházíš se v Korvelu.", 1), T(260, 212, "Stojíš před budovou.", 1),
      L("Nacházíš se v Korvelu. Stojíš před budovou.")}},
    {"the items under a new description are read with it, in reading order",
     {kPanel, T(260, 181, "Stojíš před budovou.", 1), T(110, 445, "klíčky,", 2),
      T(20, 445, "Vidíš tyto věci:", 2), L("Stojíš před budovou. Vidíš tyto věci: klíčky,"), kPanel,
      T(260, 181, "Zkrátka Amerika !", 1), T(110, 445, "klíčky,", 2), T(20, 445, "Vidíš tyto věci:", 2),
      L("Zkrátka Amerika ! Vidíš tyto věci: klíčky,")}},
    {"an item dropped under an unchanged description reads the listing alone",
     {kPanel, T(260, 181, "Zkrátka Amerika !", 1), L(nullptr), kPanel, T(260, 181, "Zkrátka Amerika !", 1),
      T(110, 445, "klíčky,", 2), T(20, 445, "Vidíš tyto věci:", 2), L("Vidíš tyto věci: klíčky,")}},
    {"a button's marked letters and a blinking prompt are read once",
     {T(477, 109, "Polož", 7), T(478, 109, "P    ", 11), T(478, 109, " o   ", 7), T(145, 100, "(Ano / Ne)"),
      T(145, 100, "       N  ", 10), T(145, 100, " A        "), L("Polož. (Ano / Ne)"),
      T(145, 100, " A        ", 10), T(145, 100, "       N  "), L("")}},
    {"frames and arrows are not read",
     {T(530, 442, "\x1b"), T(530, 442, " "), T(567, 259, "\x12  Hrubá síla      \x13"), L("Hrubá síla")}},
    {"a selection frame reads the row it marks, and only that",
     {kInventory, T(567, 233, "\x12  Dokumenty        \x13"), T(567, 246, "\x12  Klíčky           \x13"),
      L("Dokumenty Klíčky"), T(567, 233, "\x10  Dokumenty        \x11", 14), L("Dokumenty"), kInventory,
      T(567, 233, "\x12  Dokumenty        \x13"), T(567, 246, "\x12  Klíčky           \x13"),
      T(567, 246, "\x10  Klíčky           \x11", 14), L("Klíčky"),
      T(567, 259, "\x10                  \x11", 14), L("")}},
    {"a text drawn onto another joins it",
     {kInventory, T(567, 324, "\x12  Peníze           \x13"), T(567, 324, "         $ 101"),
      L("Peníze $ 101"), kInventory, T(567, 324, "\x12  Peníze           \x13"),
      T(567, 324, "         $ 101"), L("")}},
    {"letters drawn one at a time make words, digits stay numbers",
     {T(130, 80, "L"), T(145, 80, "o"), T(160, 80, " "), T(175, 80, "h"), T(190, 80, "á"), T(100, 20, "1", 7),
      T(110, 20, "2", 7), T(120, 20, "10", 7), L("Lo há. 1 2 10")}},
    {"blocks end in a full stop unless they end in a mark",
     {T(310, 140, "Aktuální"), T(310, 150, " pozice"), T(310, 40, "F1", 11), T(145, 30, "Vyber si věc,", 14),
      L("Aktuální pozice. F1. Vyber si věc,")}},
    {"a new screen mode is read anew",
     {T(145, 50, "Chceš ukončit hru?", 14), L("Chceš ukončit hru?"), F(),
      T(145, 50, "Chceš ukončit hru?", 14), L("Chceš ukončit hru?")}},
};

}  // namespace

TEST(ScreenReader, SaysWhatEachUpdateMadeNew) {
    for (const Case& c : kCases) {
        // A new reader for each case, because a reader remembers what it has said: "Zkrátka
        // Amerika !" at 260,181 occurs in several cases and would be silent in the later ones if
        // they shared it.
        ScreenReader reader;
        // Counts from 0 and serves the failure message alone; looks that compare nothing are
        // counted too, so the number matches the position among the L steps.
        int look = 0;
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Step::text:
                // Of the style only the colour varies; the cases use it to tell marked letters and
                // selected rows from plain ones. The text is converted first because the reader
                // works in the Kamenický encoding, where an accented letter is one byte, so the
                // padded strings drawn over each other line up by character.
                reader.text(s.x, s.y, {2, 4, s.colour, 1, 1}, platform::utf8_to_kamenicky(s.s));
                break;
            case Step::clear: reader.cleared(s.x, s.y, s.x2, s.y2); break;
            // After this the reader takes the same text at the same place for new, which the last
            // case checks by expecting the question twice.
            case Step::forget: reader.forget(); break;
            case Step::look: {
                // Called even when nothing is compared, since it closes the update: the texts
                // drawn so far then count as read, and the next look is measured against them.
                const std::string said = platform::kamenicky_to_utf8(reader.end_update());
                if (s.s) {
                    EXPECT_EQ(said, s.s) << c.name << ", look " << look;
                }
                ++look;
                break;
            }
            }
        }
    }
}

TEST(ScreenReader, TheSynthesizerReadsAPositionAsNumbers) {
    // A comma directly between digits gets a space, so the position is heard as three numbers and
    // not as a decimal fraction; the full stop after the 1 and the words stay as they were.
    EXPECT_EQ(platform::synthesizer_text("16,5,1. Nacházíš se"), "16, 5, 1. Nacházíš se");
    // Commas after words, and the one after the closing 1, have no digit behind them, so the text
    // comes back unchanged.
    EXPECT_EQ(platform::synthesizer_text("věž, auta, 1,"), "věž, auta, 1,");
}
