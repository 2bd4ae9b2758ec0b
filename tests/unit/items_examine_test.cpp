// The examine dialog: the list of what can be looked at here, the descriptions and the waste bin.
#include <gtest/gtest.h>

#include "items/dialogs.h"
#include "items_fixture.h"

using namespace items_test;
using items::Item;

namespace {

// Checks the examine dialog: which objects a place lists, the description behind each row, and the
// waste bin with its own small menu. The box here is numbered separately from the inventory, so
// the rat is on row 272 while the take dialog has it on 285. Scripts choose a row by Downs from
// 233, then answer the bin's menu or close the description. At kFlat the bin is the first row, so
// a plain Enter opens it.
constexpr game::Position kFlat{22, 3, 1};

}  // namespace

class ExamineDialog : public ItemsFixture {};

TEST_F(ExamineDialog, AnEmptyPlaceListsNothingButTheTrianglesStillMove) {
    // The cursor goes 233, 246, stays on 246 for Esc, then 233 and 363. Esc moves nothing but the
    // marker is drawn again, which is why 246 is counted twice just like 233. Enter on an empty
    // row shows no message, so no closing key follows.
    start(keys({"Down", "Esc", "Up", "Up", "Enter"}));
    run(items::examine_dialog);
    EXPECT_EQ(count(text_line(567, 233, 2, 4, 14, kEmptyMarkerText)), 2);
    EXPECT_EQ(count(text_line(567, 246, 2, 4, 14, kEmptyMarkerText)), 2);
    EXPECT_EQ(count(text_line(567, 363, 2, 4, 14, kEmptyMarkerText)), 1);
    // The only listed row is the inventory's "Hrubá síla" at the end.
    EXPECT_EQ(count("colour=15 justify=1,1 \"\\x12"), 1);
    EXPECT_FALSE(has("Čekám na stisk libovolné klávesy."));
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}

// The number of Downs picks the row: in the flat one Down gives 246, the couch, and in the sewer
// three give 272, the rat. The closing prompt has its own height because it depends on the
// description shown.
TEST_F(ExamineDialog, ListedObjectsAndTheirDescriptions) {
    struct Case {
        game::Position at;
        int downs;
        std::vector<std::string> listed;  // the rows of the box
        std::string first_line;           // medium style at (145, 30)
        int closing_y;
    } cases[] = {
        {{1, 4, 1}, 0, {panel_line(233, "Vrt")}, "Klasický ropný vrt,", 130},
        {kFlat, 1, {panel_line(233, "Koš"), panel_line(246, "Pohovka")}, "Běžná pohovka", 130},
        {{21, 12, 1}, 0, {panel_line(233, "Trafiku")}, "V trafice můžeš koupit:", 130},
        {{14, 7, 1}, 0, {panel_line(233, "Auta")}, "Právě vidíš tyto auta :", 140},
        {{23, 11, 0}, 3, {panel_line(272, "Krysa")}, "Na naše poměry", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_line);
        std::string script;
        for (int i = 0; i < c.downs; ++i) script += "key Down\n";
        start(script + "key Enter\nkey Space\n", c.at);
        run(items::examine_dialog);
        const std::vector<std::string> l = run_lines();
        const int box = find(c.listed.front());
        // find() gives -1 when the line is missing, and the iterators below would then start
        // before the beginning of the vector.
        ASSERT_GE(box, 0);
        // The listed rows must follow one another in the transcript with no other line between
        // them.
        EXPECT_EQ(
            std::vector<std::string>(l.begin() + box, l.begin() + box + static_cast<long>(c.listed.size())),
            c.listed);
        EXPECT_TRUE(has(text_line(145, 30, 2, 6, 14, c.first_line)));
        EXPECT_TRUE(has(text_line(145, c.closing_y, 2, 4, 15, "Čekám na stisk libovolné klávesy.")));
        EXPECT_FALSE(input_left());
    }
}

TEST_F(ExamineDialog, TheKeysInTheOfficeOnRow259) {
    start(keys({"Down", "Down", "Enter", "Space"}), {18, 6, 1});
    // The keys do not lie anywhere at the start, so the test puts them in the office. Two Downs
    // reach their row 259.
    it().set_lies_at(Item::keys, 18, 6, 1, true);
    run(items::examine_dialog);
    EXPECT_TRUE(has(panel_line(259, "Klíčky")));
    EXPECT_TRUE(has(text_line(567, 259, 2, 4, 14, row("Klíčky", true))));
    EXPECT_TRUE(has(text_line(145, 70, 2, 6, 14, "šifra 091-ROK-001.")));
}

// The bin offers only what is not carried, and a letter for a carried item just closes it. After a
// choice only a or A takes the item; n, d or an extended key leaves it. On the PC keyboard the
// extended code of End is 79, the letter O, and that of F10 is 68, the letter D, so they open the
// details too, yet F7, code 65 or A, does not count as a yes.
TEST_F(ExamineDialog, TheWasteBinOffersWhatIsNotCarriedAndEachChoiceOneDetail) {
    struct Case {
        const char* name;
        bool rubbish_carried, documents_carried;
        const char* keys;  // after Enter on the bin
        bool rubbish_after, documents_after;
        const char* shown;
    } cases[] = {
        {"o, then a", false, false, "key o\nkey a\n", true, false, "Chceš vzít odpadky ? (A/N)"},
        {"D, then A", false, false, "key D\nkey A\n", false, true, "Chceš vzít dokumenty ?(A/N)"},
        {"End opens the rubbish", false, false, "key End\nkey A\n", true, false, "Banánová slupka,"},
        {"F10 opens the documents", false, false, "key F10\nkey a\n", false, true, "Snad se budou hodit."},
        {"o, then d takes nothing", false, false, "key o\nkey d\n", false, false, "konzerva od sardinek,"},
        {"d, then N", false, false, "key d\nkey N\n", false, false, "tabulky a grafy."},
        {"an extended answer takes nothing", false, false, "key o\nkey F7\n", false, false, "mastný papír,"},
        {"another key closes", false, false, "key x\n", false, false,
         "Stiskem jaké-koli klávesy ukončíte volbu."},
        {"only the rubbish left", false, true, "key d\n", false, true, "Obsahuje  dpadky."},
        {"only the documents left", true, false, "key d\nkey a\n", true, true, "Obsahuje  okumenty."},
        {"o is no choice while the rubbish is carried", true, false, "key o\n", true, false,
         "Čekám na stisk klávesy d"},
        {"empty", true, true, "key o\n", true, true, "Je prázdný."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(std::string("key Enter\n") + c.keys, kFlat);
        it().set_carried(Item::rubbish, c.rubbish_carried);
        it().set_carried(Item::documents, c.documents_carried);
        it().set_lies_at(Item::rubbish, 22, 3, 1, true);  // a dropped one goes when the bin's is taken
        run(items::examine_dialog);
        EXPECT_TRUE(has(c.shown));
        EXPECT_EQ(it().is_carried(Item::rubbish), c.rubbish_after);
        EXPECT_EQ(it().is_carried(Item::documents), c.documents_after);
        // The dropped rubbish disappears only when this run took the bin's rubbish. If it was
        // carried from the beginning, the one on the floor stays.
        EXPECT_EQ(it().lies_at(Item::rubbish, 22, 3, 1), !(c.rubbish_after && !c.rubbish_carried));
        // One opening of the bin leads to at most one of the two questions.
        EXPECT_FALSE(has("Chceš vzít odpadky") && has("Chceš vzít dokumenty"));
        EXPECT_FALSE(input_left());
        expect_inventory_and_trail_at_the_end();
    }
}

TEST_F(ExamineDialog, TheBinsGreenInitials) {
    start(keys({"Enter", "x"}), kFlat);
    run(items::examine_dialog);
    // The yellow line leaves blanks for the initials and a second text in colour 10 supplies them.
    // Both strings have 20 characters, with o and d at positions 1 and 11, so a change to one
    // string must be matched in the other.
    EXPECT_TRUE(has(text_line(145, 110, 2, 6, 14, " dpadky a  okumenty.")));
    EXPECT_TRUE(has(text_line(145, 110, 2, 6, 10, "o         d         ")));
    EXPECT_TRUE(has(text_line(145, 130, 2, 4, 15, "Čekám na stisk klávesy o nebo d")));
    start(keys({"Enter", "x"}), kFlat);
    it().set_carried(Item::documents, true);
    run(items::examine_dialog);
    // With the documents carried only the rubbish is named. The o is character 10 of 17, at the
    // second blank of "Obsahuje  dpadky.".
    EXPECT_TRUE(has(text_line(145, 90, 2, 6, 10, "         o       ")));
}
