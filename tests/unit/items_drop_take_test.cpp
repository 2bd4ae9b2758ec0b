// The drop and take dialogs and the item selection they share.
#include <gtest/gtest.h>

#include "items/dialogs.h"
#include "items_fixture.h"

using namespace items_test;
using items::Item;

namespace {

// Plays the drop and take dialogs from scripted keys and judges them by the transcript, the
// carried and lying flags and the world state. A test first calls start(), which builds a new
// game, then sets what is carried, and then calls run(); has() and count() see only the lines of
// the latest run. The cursor begins on row 233 and each Down moves it 13 further, so a script has
// to count its presses from the top. A closing input_left() check shows that the dialog read the
// whole script.
const std::string kScript = "font=5 size=0 colour=14";

}  // namespace

class DropDialog : public ItemsFixture {};

// Row 233 belongs to the red folder, which is not carried at the start, so the highlight there is
// the empty marker and Enter ends the dialog with no message to close. That is why the script has
// no Space.
TEST_F(DropDialog, EnterAtOnceChoosesTheEmptyFirstRowAndNothingHappens) {
    start(keys({"Enter"}));
    run(items::drop_dialog);
    EXPECT_TRUE(has(text_line(145, 60, 5, 0, 14, "kterou chceš položit.")));
    EXPECT_TRUE(has(text_line(567, 233, 2, 4, 14, kEmptyMarkerText)));
    EXPECT_FALSE(has("Položil"));
    EXPECT_TRUE(it().is_carried(Item::brute_force));
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}

TEST_F(DropDialog, ArrowsWrapAroundAndAnimateTheirKeyButtons) {
    // Up from the first row is the last (matches); Down from the last is the first again.
    start(keys({"Up", "Enter", "Space"}));
    it().set_carried(Item::matches, true);
    run(items::drop_dialog);
    EXPECT_TRUE(has(text_line(567, 363, 2, 4, 14, row("Zápalky", true))));
    // The north key button's arrow: drawn pressed (label colour 1), then released (colour 11).
    std::vector<std::string> arrow;
    // Keeps the lines that draw the up arrow and cuts them before the justification, leaving
    // position, font, size and colour. The label is drawn twice in each state, hence two pairs.
    for (const std::string& l : run_lines())
        if (l.find("\"\\x18\"") != std::string::npos) arrow.push_back(l.substr(0, l.find(" justify")));
    EXPECT_EQ(arrow, (std::vector<std::string>{
                         "text 570 402 font=0 size=1 colour=1", "text 570 402 font=0 size=1 colour=1",
                         "text 570 402 font=0 size=1 colour=11", "text 570 402 font=0 size=1 colour=11"}));
    EXPECT_TRUE(has(text_line(145, 60, 5, 0, 14, "zápalky.")));
    EXPECT_FALSE(it().is_carried(Item::matches));
    // start() was given no place, so the item lands at the fixture's default position 16,5,1.
    EXPECT_TRUE(it().lies_at(Item::matches, 16, 5, 1));

    // Up goes from 233 to 363, the first Down wraps back to 233 and the second reaches 246, the
    // row of the documents.
    start(keys({"Up", "Down", "Down", "Enter", "Space"}));
    it().set_carried(Item::documents, true);
    run(items::drop_dialog);
    EXPECT_EQ(count("\"\\x19\""), 8);  // two presses, each drawn pressed and released (label twice)
    EXPECT_TRUE(it().lies_at(Item::documents, 16, 5, 1));
    EXPECT_FALSE(input_left());
}

// The first four keys must neither end the selection nor move the cursor: only then do two Downs
// reach 259, the brute force row. The Space closes the refusal.
TEST_F(DropDialog, OnlyEnterEndsTheSelectionAndBruteForceCannotBeDropped) {
    start(keys({"Esc", "x", "5", "F1", "Down", "Down", "Enter", "Space"}));
    run(items::drop_dialog);
    EXPECT_TRUE(has(text_line(145, 30, 5, 0, 14, "Položit hrubou sílu")));
    EXPECT_TRUE(has(text_line(145, 60, 5, 0, 14, "nelze !")));
    EXPECT_TRUE(has(text_line(145, 100, 2, 4, 15, "Čekám na stisk libovolné klávesy.")));
    EXPECT_TRUE(it().is_carried(Item::brute_force));
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}

// The places sit on both sides of the patrolled area: 16,6 is an arrest while 16,5 is not, and
// 16,6 on level 0 is none either. In both outcomes the rubbish leaves the hands and lies at the
// place; only the message and the arrest flag differ.
TEST_F(DropDialog, RubbishInThePatrolledStreetsIsAnArrest) {
    struct Case {
        game::Position at;
        bool arrest;
    } cases[] = {{{16, 6, 1}, true},  {{22, 10, 1}, true},  {{15, 11, 1}, true}, {{16, 5, 1}, false},
                 {{22, 5, 1}, false}, {{22, 12, 1}, false}, {{14, 8, 1}, false}, {{16, 6, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + "," + std::to_string(c.at.z));
        // Six Downs reach 233 + 6 * 13 = 311, the rubbish row. The Space closes whichever message
        // appears.
        start(select_row(6, keys({"Space"})), c.at);
        it().set_carried(Item::rubbish, true);
        run(items::drop_dialog);
        EXPECT_EQ(world().littering_arrest, c.arrest);
        EXPECT_FALSE(it().is_carried(Item::rubbish));
        EXPECT_TRUE(it().lies_at(Item::rubbish, c.at.x, c.at.y, c.at.z));
        EXPECT_EQ(has(text_line(145, 30, 2, 4, 14, "Zahodil jsi odpadky.")), c.arrest);
        EXPECT_EQ(has(text_line(145, 120, 2, 4, 14, "Alespoň tě přejde chuť vraždit !")), c.arrest);
        EXPECT_EQ(has(text_line(145, 150, 2, 4, 15, "Čekám na stisk libovolné klávesy.")), c.arrest);
        EXPECT_EQ(has(text_line(145, 60, 5, 0, 14, "odpadky.")), !c.arrest);
        EXPECT_FALSE(input_left());
    }
}

class TakeDialog : public ItemsFixture {};

TEST_F(TakeDialog, ListsWhatLiesHereAndTakesTheRat) {
    // The rat is one of the starting items and lies at 23,11,0, so nothing has to be placed first.
    // Its row is 233 + 4 * 13 = 285.
    start(select_row(4, keys({"Space"})), {23, 11, 0});
    run(items::take_dialog);
    EXPECT_TRUE(has(text_line(145, 120, 2, 4, 15, "v okénku s věcmi a potvrď Entrem.")));
    EXPECT_TRUE(has(panel_line(285, "Krysa")));
    EXPECT_TRUE(has(text_line(567, 285, 2, 4, 14, row("Krysa", true))));
    EXPECT_TRUE(has(text_line(145, 30, 5, 0, 14, "Vzal jsi")));
    EXPECT_TRUE(has(text_line(145, 60, 5, 0, 14, "krysu.")));
    EXPECT_TRUE(it().is_carried(Item::rat));
    EXPECT_FALSE(it().lies_at(Item::rat, 23, 11, 0));
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}

// The cursor passes 233 and 246, drawing one marker on each, and stops on 259, where no highlight
// is drawn. Nothing is taken, so there is no message and the script needs no Space.
TEST_F(TakeDialog, TheBruteForceRowShowsNoTrianglesAndTakesNothing) {
    start(select_row(2), {23, 11, 0});
    run(items::take_dialog);
    EXPECT_EQ(count(text_line(567, 233, 2, 4, 14, kEmptyMarkerText)), 1);
    EXPECT_EQ(count(text_line(567, 246, 2, 4, 14, kEmptyMarkerText)), 1);
    // The text is left out of the pattern so that a highlighted label would be counted as well as
    // an empty marker.
    EXPECT_EQ(count("text 567 259 font=2 size=4 colour=14"), 0);
    EXPECT_FALSE(has("Vzal jsi"));
    EXPECT_TRUE(it().lies_at(Item::rat, 23, 11, 0));
    EXPECT_FALSE(input_left());
}

TEST_F(TakeDialog, AnItemDroppedTwiceAtOnePlaceIsTakenOnceAndGone) {
    // One script feeds three dialogs, two drops and a take. Each begins again at the top row, so
    // each part needs its own eight Downs to reach 337.
    start(select_row(8, keys({"Space"})) + select_row(8, keys({"Space"})) + select_row(8, keys({"Space"})),
          {5, 5, 1});
    it().set_carried(Item::can, true);
    run(items::drop_dialog);
    it().set_carried(Item::can, true);  // a second can of the same kind
    run(items::drop_dialog);
    run(items::take_dialog);
    EXPECT_TRUE(has(text_line(145, 60, 5, 0, 14, "plechovku.")));
    EXPECT_TRUE(it().is_carried(Item::can));
    // Lying at a place is a yes or no for each item, not a number, so the second drop adds nothing
    // and one take clears the place.
    EXPECT_FALSE(it().lies_at(Item::can, 5, 5, 1));
}

// The amount lives in the world state, apart from the cash item. Dropping the cash only hides the
// money line, and the 250 is still there when the item is taken back.
TEST_F(TakeDialog, CashMovesWithoutItsMoney) {
    start(select_row(7, keys({"Space"})) + select_row(7, keys({"Space"})));
    it().set_carried(Item::cash, true);
    world().money = 250;
    run(items::drop_dialog);
    EXPECT_TRUE(it().lies_at(Item::cash, 16, 5, 1));
    expect_inventory_and_trail_at_the_end();  // no money line while the cash lies here
    run(items::take_dialog);
    EXPECT_EQ(world().money, 250);
    expect_inventory_and_trail_at_the_end();  // with "         $ 250" after the cash row
}
