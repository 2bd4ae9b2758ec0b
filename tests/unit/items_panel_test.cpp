// The item table's row texts, the selection rows, the inventory and items-here panels and the listing
// under a place's description.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "items/inventory.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "items_fixture.h"
#include "platform/drawing/fonts.h"
#include "platform/language.h"
#include "screen/layout.h"

using namespace items_test;
using items::Item;

// A row is the opening frame, two spaces, the label's field of 16 and the closing frame: 1 + 2 +
// 16 + 1 = 20 bytes, whichever pair of frames is used.
TEST(ItemRowText, FramesTwoSpacesAndTheLabelInSixteenCharacters) {
    for (const items::ItemInfo& i : items::kItemTable) {
        for (const items::Frames f : {items::kListFrames, items::kHighlightFrames}) {
            const items::RowText text = items::row_text(i.label, f);
            const std::string_view t = text.view();
            ASSERT_EQ(t.size(), 20u);
            EXPECT_EQ(t[0], f.open);
            EXPECT_EQ(t[19], f.close);
            EXPECT_EQ(t.substr(1, 2), "  ");
            EXPECT_EQ(t.substr(3, i.label.size()), i.label);
            EXPECT_EQ(t.substr(3 + i.label.size(), 16 - i.label.size()),
                      std::string(16 - i.label.size(), ' '));
        }
    }
    // The marker has 18 spaces, the two before a label and the 16 of its field, so it is as wide
    // as a row and covers the same place.
    EXPECT_EQ(items::kEmptyMarker.view(), "\x10" + std::string(18, ' ') + "\x11");
    // Labels count bytes of the code page: "Červená složka" is 14 of them.
    EXPECT_EQ(items::info(Item::red_folder).label.size(), 14u);
}

// A translated label longer than the field is held whole: the row grows around it.
TEST(ItemRowText, ALongerLabelIsHeldWhole) {
    // The label has 20 characters, four more than the field, so it gets no padding and the row
    // becomes 24 long.
    const std::string label = "Twenty letters long!";
    const items::RowText row = items::row_text(label, items::kListFrames);
    EXPECT_EQ(row.view(), "\x12  " + label + "\x13");
}

// Eleven rows lie 13 pixels apart, from 233 to 233 + 13 * 10 = 363.
TEST(ItemSelectionRows, TheCursorVisitsAllElevenRowsAndWrapsAtBothEnds) {
    EXPECT_EQ(items::row_above(233), 363);
    EXPECT_EQ(items::row_below(363), 233);
    int down = 233, up = 233;
    for (int k = 1; k <= 11; ++k) {
        down = items::row_below(down);
        up = items::row_above(up);
        EXPECT_EQ(down, k == 11 ? 233 : 233 + 13 * k);
        // The first step up wraps from 233 to 363, as (11 - 1) % 11 = 10; the eleventh is back at
        // 233, as 0 % 11 = 0.
        EXPECT_EQ(up, 233 + 13 * ((11 - k) % 11));
    }
}

class InventoryPanel : public ItemsFixture {};

// start() places the starting items, so brute force is carried without being set here. Its index
// is 2, which gives the row 233 + 13 * 2 = 259.
TEST_F(InventoryPanel, AtTheStartOnlyBruteForceAndNoMoneyLine) {
    start("");
    run([](game::Game& g) { items::draw_inventory_panel(g); });
    const auto l = run_lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], panel_line(259, "Hrubá síla"));
}

// The amount is a second text at the cash row's own height, 324. It is centred like the label, so
// its leading spaces are what push the visible figures to the right. The carried cash item decides
// whether it appears, not the amount: 0 is shown with the cash, 500 is not shown without it.
TEST_F(InventoryPanel, MoneyLineFollowsTheCashRowOnlyWhileCashIsCarried) {
    struct Case {
        bool cash;
        std::int32_t money;
        const char* line;  // nullptr: no money line
    } cases[] = {{true, 0, "         $ 0"}, {true, 1000101, "         $ 1000101"}, {false, 500, nullptr}};
    for (const Case& c : cases) {
        start("");
        it().set_carried(Item::cash, c.cash);
        // Matches have the last row, so there is something to draw after the money line, which
        // shows that the rows below it keep their places.
        it().set_carried(Item::matches, true);
        world().money = c.money;
        run([](game::Game& g) { items::draw_inventory_panel(g); });
        SCOPED_TRACE(c.money);
        EXPECT_EQ(has("$"), c.line != nullptr);
        if (!c.line) continue;
        const int cash_row = find(panel_line(324, "Peníze"));
        ASSERT_GE(cash_row, 0);
        EXPECT_EQ(run_lines()[static_cast<std::size_t>(cash_row) + 1], text_line(567, 324, 2, 4, 15, c.line));
        EXPECT_EQ(run_lines().back(), panel_line(363, "Zápalky"));
    }
}

// In English the money reads as English writes it: the dollar first, thousands grouped.
TEST_F(InventoryPanel, TheEnglishMoneyLineGroupsThousandsAfterTheDollar) {
    // Grouping starts at four digits, and a minus sign goes before the dollar. The last amount is
    // the lowest 32-bit value, whose positive counterpart does not fit the type; it is written as
    // a subtraction because 2147483648 is no int literal.
    struct Case {
        std::int32_t money;
        const char* line;
    } cases[] = {{0, "         $0"},
                 {101, "         $101"},
                 {1000, "         $1,000"},
                 {999999, "         $999,999"},
                 {1000101, "         $1,000,101"},
                 {-5, "         -$5"},
                 {-2147483647 - 1, "         -$2,147,483,648"}};
    platform::set_language("en");
    for (const Case& c : cases) {
        start("");
        it().set_carried(Item::cash, true);
        world().money = c.money;
        run([](game::Game& g) { items::draw_inventory_panel(g); });
        EXPECT_TRUE(has(text_line(567, 324, 2, 4, 15, c.line))) << c.money;
    }
    platform::set_language("cs");
}

// Being carried and lying at a place are separate marks, and the cash has both here. This panel
// goes by the second, so the carried cash and the 77 bring no money line, and brute force, carried
// from the start, leaves row 259 empty.
TEST_F(InventoryPanel, ItemsHerePanelHasNoMoneyLineAndNeverRow259) {
    start("", {16, 5, 1});
    it().set_carried(Item::cash, true);
    it().set_lies_at(Item::cash, 16, 5, 1, true);
    it().set_lies_at(Item::keys, 16, 5, 1, true);
    world().money = 77;
    run([](game::Game& g) { items::draw_items_here_panel(g); });
    const auto l = run_lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], panel_line(272, "Klíčky"));
    EXPECT_EQ(l[1], panel_line(324, "Peníze"));
}

class ItemsHereListing : public ItemsFixture {};

// Each word has a place of its own, so a single item stands where it would in a full list and
// still ends with its comma. The heading is drawn after the words, and only if there was one; an
// empty place draws nothing at all.
TEST_F(ItemsHereListing, WordsAtTheirFixedPlacesAndTheHeadingWhenAnythingLies) {
    struct Case {
        game::Position at;
        std::vector<std::string> expected;
    } cases[] = {
        {{23, 11, 0},
         {text_line(310, 445, 2, 4, 1, "krysu,", "0,0"),
          text_line(20, 445, 2, 4, 1, "Vidíš tyto věci:", "0,0")}},
        {{17, 9, 1},
         {text_line(110, 455, 2, 4, 1, "plechovku,", "0,0"),
          text_line(20, 445, 2, 4, 1, "Vidíš tyto věci:", "0,0")}},
        {{16, 5, 1}, {}},
        {{23, 11, 1}, {}},  // the level counts: the rat lies in the sewer only
    };
    for (const Case& c : cases) {
        start("", c.at);
        run([](game::Game& g) {
            items::list_items_here(g);
            // The listing draws with justification 0,0, but the rest of the program counts on
            // centred text. This extra text is written with whatever setting the listing left, and
            // its line is taken off again before the comparison.
            g.graphics().out_text_xy(1, 1, "j");  // shows the justification left behind
        });
        auto l = run_lines();
        ASSERT_FALSE(l.empty());
        EXPECT_NE(l.back().find("justify=1,1"), std::string::npos);
        l.pop_back();
        EXPECT_EQ(l, c.expected);
    }
}

TEST_F(ItemsHereListing, MatchesEndWithAFullStopAndEveryItemKeepsItsPosition) {
    start("", {5, 5, 1});
    for (const items::ItemInfo& i : items::kItemTable) it().set_lies_at(i.item, 5, 5, 1, true);
    run([](game::Game& g) { items::list_items_here(g); });
    const auto l = run_lines();
    ASSERT_EQ(l.size(), 11u);  // ten words and the heading; brute force never lies anywhere
    EXPECT_EQ(l[0], text_line(110, 445, 2, 4, 1, "červenou složku,", "0,0"));
    EXPECT_EQ(l[6], text_line(440, 445, 2, 4, 1, "peníze,", "0,0"));
    EXPECT_EQ(l[9], text_line(220, 455, 2, 4, 1, "zápalky.", "0,0"));
}

// In a translation the list is a sentence: the names one after another with one space after each,
// "and" before the last and a full stop at the end, running on into the second row, under the first
// name, where the panel ends. Every word and place here is the English screen's, written out by hand.
TEST_F(ItemsHereListing, ATranslationIsASentenceThatWrapsInsideThePanel) {
    struct Word {
        const char* text;
        int row;  // 0 or 1
    };
    // Two names are joined by "and" without a comma. From three on, commas follow the names except
    // the one just before "and".
    struct Case {
        std::vector<Item> lying;
        std::vector<Word> expected;
    } cases[] = {
        {{Item::can}, {{"the tin can.", 0}}},
        {{Item::keys, Item::matches}, {{"the keys", 0}, {"and the matches.", 0}}},
        {{Item::rat, Item::newspaper, Item::revolver},
         {{"the rat,", 0}, {"the newspapers", 0}, {"and the revolver.", 0}}},
        {{Item::red_folder, Item::documents, Item::keys, Item::rat, Item::newspaper, Item::rubbish,
          Item::cash, Item::can, Item::revolver, Item::matches},
         {{"the red folder,", 0},
          {"the documents,", 0},
          {"the keys,", 0},
          {"the rat,", 0},
          {"the newspapers,", 0},
          {"the rubbish,", 0},
          {"the money,", 0},
          {"the tin can,", 1},
          {"the revolver", 1},
          {"and the matches.", 1}}},
    };
    platform::set_language("en");
    // Widths are measured in the code page of the fonts, so the text is converted from UTF-8
    // first.
    auto width = [](const std::string& utf8) {
        return platform::stroked_text_width(platform::kSmallFont, 4, platform::utf8_to_kamenicky(utf8));
    };
    // The heading is drawn without its last space, but the names start after that space. The
    // second row starts at this same x, not at the panel's left edge.
    const int first = 20 + width("You can see: ");  // past the heading
    for (const Case& c : cases) {
        start("", {5, 5, 1});
        for (const Item i : c.lying) it().set_lies_at(i, 5, 5, 1, true);
        run([](game::Game& g) { items::list_items_here(g); });
        std::vector<std::string> expected;
        int x = first, row = 0;
        for (const Word& w : c.expected) {
            if (w.row != row) x = first;
            row = w.row;
            expected.push_back(text_line(x, 445 + 10 * row, 2, 4, 1, w.text, "0,0"));
            // A name must end at least 4 pixels inside the panel's right edge; one that would pass
            // it belongs in the second row.
            EXPECT_LE(x + width(w.text), screen::kDescriptionPanel.x2 - 4) << w.text << " leaves the panel";
            x += width(w.text) + width(" ");
        }
        expected.push_back(text_line(20, 445, 2, 4, 1, "You can see:", "0,0"));
        EXPECT_EQ(run_lines(), expected) << c.expected.front().text;
    }
    platform::set_language("cs");
}

// The state starts with a carried revolver and with keys on the ground, so leftovers that
// clear_placements() missed would show up below.
TEST(ItemPlacement, StartingItemsAfterClearingEverything) {
    items::ItemState s;
    s.set_carried(Item::revolver, true);
    s.set_lies_at(Item::keys, 1, 1, 0, true);
    items::clear_placements(s);
    items::place_starting_items(s);
    for (const items::ItemInfo& i : items::kItemTable)
        EXPECT_EQ(s.is_carried(i.item), i.item == Item::brute_force) << i.label;
    // Each item is looked for in each of the 24 x 13 cells on both levels. A total of 2, together
    // with the two places named below, leaves no room for a stray item.
    int lying = 0;
    for (const items::ItemInfo& i : items::kItemTable)
        for (int x = 1; x <= 24; ++x)
            for (int y = 1; y <= 13; ++y)
                for (int z = 0; z <= 1; ++z) lying += s.lies_at(i.item, x, y, z);
    EXPECT_EQ(lying, 2);
    EXPECT_TRUE(s.lies_at(Item::rat, 23, 11, 0));
    EXPECT_TRUE(s.lies_at(Item::can, 17, 9, 1));
}
