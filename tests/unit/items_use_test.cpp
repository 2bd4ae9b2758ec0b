// The use dialog: the money rules of the kiosk, the gun shop and the bail, the one-key menus, and the
// outcomes that change the world.
#include <gtest/gtest.h>

#include "items/dialogs.h"
#include "items_fixture.h"

using namespace items_test;
using items::Item;

namespace {

constexpr game::Position kKiosk{21, 12, 1}, kGunShop{19, 13, 1}, kCheckpoint{11, 7, 1}, kParkingLot{14, 7, 1},
    kOilWell{1, 4, 1}, kNewspaper{14, 10, 1};

// The whole transcript line, so a match also confirms position, font and colour, not just the
// words.
const std::string kNoUse = text_line(145, 30, 5, 0, 14, "Bez využití.");

}  // namespace

// Each use_cash() starts a new game on a new machine, so nothing carries over from an earlier
// call. The cash and the amount are set after start(), which clears the placements. The keys in
// `then` must cover each menu and message, since run() fails the test if the dialog asks for more.
class UseDialog : public ItemsFixture {
protected:
    // Uses the cash at a place with an amount of money; `then` answers menus and closes messages.
    void use_cash(game::Position at, std::int32_t money, const std::string& then) {
        start(select(Item::cash, then), at);
        it().set_carried(Item::cash, true);
        world().money = money;
        run(items::use_dialog);
    }
};

// The limits differ from place to place. The gun shop sells only above 100 and treats exactly 100
// as no use, while the kiosk sells a magazine at exactly 200. Asking for matches or cigarettes
// with 0 takes the cash item away, but spending the last dollar on matches leaves it carried with
// 0. Exact bail takes the item; with 1000101 the remaining 101 stay and so does the cash.
TEST_F(UseDialog, MoneyIsJudgedBeforeThePurchase) {
    struct Case {
        const char* name;
        game::Position at;
        std::int32_t money;
        const char* keys;
        std::int32_t money_after;
        bool cash_after;
        Item bought;  // brute_force: nothing bought
        const char* shown;
    } cases[] = {
        {"revolver with 101", kGunShop, 101, "key Space\n", 1, true, Item::revolver, "revolver za 100 $."},
        {"revolver with 99", kGunShop, 99, "key Space\n", 99, true, Item::brute_force, "nemáte dost pěněz."},
        {"revolver with exactly 100", kGunShop, 100, "key Space\n", 100, true, Item::brute_force,
         "Bez využití."},
        {"magazine with 400", kKiosk, 400, "key 1\nkey Space\n", 200, true, Item::newspaper,
         "Koupil jsi Playboye"},
        {"magazine with 200", kKiosk, 200, "key 1\nkey Space\n", 0, true, Item::newspaper, "několik novin."},
        {"magazine with 199", kKiosk, 199, "key 1\nkey Space\n", 199, true, Item::brute_force,
         "peněz nemáte."},
        {"magazine with 0", kKiosk, 0, "key 1\nkey Space\n", 0, true, Item::brute_force, "Bohužel, tolik"},
        {"matches with 0", kKiosk, 0, "key 2\nkey Space\n", 0, false, Item::brute_force, "je prázdná."},
        {"cigarettes with 0", kKiosk, 0, "key 3\nkey Space\n", 0, false, Item::brute_force, "Vaše peněženka"},
        {"matches with 1", kKiosk, 1, "key 2\nkey Space\n", 0, true, Item::matches, "se nachází 40 zápalek."},
        {"another key at the kiosk", kKiosk, 500, "key 4\nkey Space\n", 500, true, Item::brute_force,
         "Bez využití."},
        {"cash elsewhere", {16, 5, 1}, 500, "key Space\n", 500, true, Item::brute_force, "Bez využití."},
        {"bail with more", kCheckpoint, 1000101, "key Space\n", 101, true, Item::brute_force,
         "Koukejte zmizet !"},
        {"bail exactly", kCheckpoint, 1000000, "key Space\n", 0, false, Item::brute_force,
         "OK,jste propuštěn na kauci."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use_cash(c.at, c.money, c.keys);
        EXPECT_EQ(world().money, c.money_after);
        EXPECT_EQ(it().is_carried(Item::cash), c.cash_after);
        // Brute force is not among the three items looked at, so a case with it as `bought`
        // demands that none of them is carried.
        for (Item i : {Item::revolver, Item::newspaper, Item::matches})
            EXPECT_EQ(it().is_carried(i), i == c.bought) << items::index(i);
        EXPECT_TRUE(has(c.shown));
        EXPECT_EQ(has("Bez využití."), std::string(c.shown) == "Bez využití.");
        // This look may end the run and add an exit line to the transcript. run_lines() leaves
        // that line out, so the check of the last texts can still follow.
        EXPECT_FALSE(input_left()) << "a menu or message took a key too many or too few";
        expect_inventory_and_trail_at_the_end();
    }
}

// The cases above look for words alone; here whole lines fix the position, font, size and colour
// of one text from each kind of answer.
TEST_F(UseDialog, RefusalsAndAnswersAtTheirPositionsAndStyles) {
    use_cash(kGunShop, 101, "key Space\n");
    EXPECT_TRUE(has(text_line(145, 30, 5, 0, 14, "Koupil jsi")));
    EXPECT_TRUE(has(text_line(145, 150, 2, 4, 15, "Čekám na stisk libovolné klávesy.")));
    use_cash(kGunShop, 100, "key Space\n");
    EXPECT_TRUE(has(kNoUse));
    use_cash(kGunShop, 99, "key Space\n");
    EXPECT_TRUE(has(text_line(145, 90, 2, 6, 14, "nemáte dost pěněz.")));
    use_cash(kKiosk, 400, "key 1\nkey Space\n");
    EXPECT_TRUE(has(text_line(145, 110, 2, 6, 14, "2. Zápalky ")));
    EXPECT_TRUE(has(text_line(145, 150, 2, 4, 15, "Čekám na stisk příslušné číslice...")));
    use_cash(kCheckpoint, 999999, "key Space\n");
    EXPECT_TRUE(has(text_line(145, 130, 2, 5, 14, "Chcete něco říci na svou obhajobu?")));
}

// One dollar short of 1000000 is refused. The second part starts the game by hand, because
// bail_paid has to be set between start() and the dialog: a later attempt with only 101 takes the
// earlier release back and keeps the money.
TEST_F(UseDialog, TooLittleBailClosesTheCheckpointAgain) {
    use_cash(kCheckpoint, 999999, "key Space\n");
    EXPECT_FALSE(world().bail_paid);
    start(select(Item::cash, "key Space\n"), kCheckpoint);
    it().set_carried(Item::cash, true);
    world().bail_paid = true;
    world().money = 101;
    run(items::use_dialog);
    EXPECT_FALSE(world().bail_paid);
    EXPECT_EQ(world().money, 101);
}

TEST_F(UseDialog, ExactBailPlaysTheRoadAfterTheKey) {
    // Without the closing key the dialog never gets to the cue.
    start(select(Item::cash), kCheckpoint);
    it().set_carried(Item::cash, true);
    world().money = 1000000;
    // Called directly and not through run(), which would report the ended machine as a failure;
    // running out of keys is what is wanted here.
    items::use_dialog(*game);
    EXPECT_TRUE(machine->ended());
    for (const std::string& l : lines()) EXPECT_EQ(l.rfind("cue", 0), std::string::npos) << l;
    use_cash(kCheckpoint, 1000000, "key Space\n");
    EXPECT_TRUE(world().bail_paid);
    const int said = find("Koukejte zmizet !");
    const int cue = find("cue silnice.wav");
    // find() gives -1 for a missing line. Once the message is known to be there, a cue with a
    // higher index must have been found as well.
    ASSERT_GE(said, 0);
    EXPECT_GT(cue, said);
    EXPECT_GT(cue, find("Čekám na stisk libovolné klávesy."));
    EXPECT_EQ(count("cue "), 1);
    expect_inventory_and_trail_at_the_end();  // without the "Peníze" row
}

// A new box sets the count to 40 and does not add to it: 7 left become 40, not 47, for one dollar,
// 9 - 1 = 8. Striking the second to last match leaves 1 and keeps the item; striking the last
// leaves 0 and removes it.
TEST_F(UseDialog, MatchesBoughtTwiceHoldFortyAndTheLastStrikeRemovesThem) {
    use_cash(kKiosk, 10, "key 2\nkey Space\n");
    world().matches_left = 7;
    start(select(Item::cash, "key 2\nkey Space\n"), kKiosk);
    it().set_carried(Item::cash, true);
    it().set_carried(Item::matches, true);
    world().money = 9;
    world().matches_left = 7;
    run(items::use_dialog);
    EXPECT_EQ(world().matches_left, 40);
    EXPECT_EQ(world().money, 8);

    // Without a position start() uses {16, 5, 1}, where a match is simply struck. The prompt
    // stands at y 100 here, not at 150 as in the shops.
    start(select(Item::matches, "key Space\n"));
    it().set_carried(Item::matches, true);
    world().matches_left = 2;
    run(items::use_dialog);
    EXPECT_TRUE(has(text_line(145, 30, 2, 6, 14, "Škrtl jsi zápalku.")));
    EXPECT_TRUE(has(text_line(145, 100, 2, 4, 15, "Čekám na stisk libovolné klávesy.")));
    EXPECT_TRUE(it().is_carried(Item::matches));
    EXPECT_EQ(world().matches_left, 1);
    start(select(Item::matches, "key Space\n"));
    it().set_carried(Item::matches, true);
    world().matches_left = 1;
    run(items::use_dialog);
    EXPECT_FALSE(it().is_carried(Item::matches));
    EXPECT_EQ(world().matches_left, 0);
    expect_inventory_and_trail_at_the_end();  // no "Zápalky" row
}

// The fire uses up one match like any other strike, 40 - 1 = 39. The three indexes must rise in
// turn, so the sound comes between the first line of the message and the rest, and none of the
// three can be missing.
TEST_F(UseDialog, MatchesAtTheOilWellBurnTheRanchWithTheExplosionAfterTheFirstLine) {
    start(select(Item::matches, "key Space\n"), kOilWell);
    it().set_carried(Item::matches, true);
    world().matches_left = 40;
    run(items::use_dialog);
    EXPECT_TRUE(world().ranch_burned);
    EXPECT_EQ(world().matches_left, 39);
    const int first = find(text_line(145, 30, 2, 6, 14, "Podpálil jsi vrt."));
    const int boom = find("cue vybuch.snd");
    const int rest = find(text_line(145, 50, 2, 6, 14, "Oheň dokonal tvé poslání,"));
    ASSERT_GE(first, 0);
    EXPECT_GT(boom, first);
    EXPECT_GT(rest, boom);
    EXPECT_TRUE(machine->mouse().has_shape);
}

// Only 3 drives off, and it uses up the keys; the other choices leave them carried. A key outside
// the menu closes the dialog without a message, so that case gets no second key in its script, and
// input_left() would catch one read too few.
TEST_F(UseDialog, TheCarMenuTakesOneKey) {
    struct Case {
        const char* key;
        bool drives_off;
        const char* shown;  // nullptr: nothing after the menu
    } cases[] = {{"1", false, "vylekala."},
                 {"2", false, "pro multimilionáře."},
                 {"3", true, "na Tallowick."},
                 {"4", false, "s ním nelze otáčet !"},
                 {"x", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A 3 that closes the message is not a second choice.
        start(select(Item::keys, "key " + std::string(c.key) + "\n" + (c.shown ? "key 3\n" : "")),
              kParkingLot);
        it().set_carried(Item::keys, true);
        run(items::use_dialog);
        EXPECT_EQ(world().cadillac_started, c.drives_off);
        EXPECT_EQ(it().is_carried(Item::keys), !c.drives_off);
        // The closing key is 3 in each case with a message, so a second look at the menu would
        // show the driving text for 1, 2 and 4, or twice for 3.
        EXPECT_EQ(count("na Tallowick."), c.drives_off ? 1 : 0);
        if (c.shown) {
            EXPECT_TRUE(has(c.shown));
            EXPECT_TRUE(has(text_line(145, 150, 2, 4, 15, "Čekám na stisk libovolné klávesy...")));
        }
        EXPECT_FALSE(has("Bez využití."));
        EXPECT_FALSE(input_left());
    }
}

// Four places refuse the rat, each with its own speaker, and it stays carried. At {4, 5, 1} it is
// used up, and the sound plays after the message but before the prompt. One cell further, at {5,
// 5, 1}, it has no use.
TEST_F(UseDialog, TheRat) {
    struct Case {
        game::Position at;
        const char* who;
        const char* answer;
    } refusals[] = {{{18, 8, 1}, "Pošťačka :", "Ne díky, už jsem obědvala !"},
                    {{18, 6, 1}, "T.K.:", "Ne díky, už jsem obědval !"},
                    {{19, 13, 1}, "Prodavač :", "Ne díky, už jsem obědval !"},
                    {{14, 10, 1}, "Šéfredaktor :", "Ne díky, už jsem obědval !"}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.who);
        start(select(Item::rat, "key Space\n"), c.at);
        it().set_carried(Item::rat, true);
        run(items::use_dialog);
        EXPECT_TRUE(has(text_line(145, 30, 2, 6, 14, c.who)));
        EXPECT_TRUE(has(text_line(145, 50, 2, 6, 14, c.answer)));
        EXPECT_FALSE(has("Bez využití."));
        EXPECT_TRUE(it().is_carried(Item::rat));
    }
    start(select(Item::rat, "key Space\n"), {4, 5, 1});
    it().set_carried(Item::rat, true);
    run(items::use_dialog);
    const int cue = find("cue wenby.wav");
    EXPECT_GT(cue, find("Výborně,Wenby můžeme odepsat!"));
    EXPECT_LT(cue, find("Čekám na stisk libovolné klávesy."));
    EXPECT_FALSE(it().is_carried(Item::rat));
    EXPECT_TRUE(machine->mouse().has_shape);

    start(select(Item::rat, "key Space\n"), {5, 5, 1});
    it().set_carried(Item::rat, true);
    run(items::use_dialog);
    EXPECT_TRUE(has(kNoUse));
}

// The sound is switched off after start(), which switches it on. The shot itself still counts: the
// revolver is empty afterwards, and only the cue is left out.
TEST_F(UseDialog, CuesAreSkippedWithoutSoundButThePointerShapeIsStillSet) {
    start(select(Item::revolver, "key Space\n"));
    it().set_carried(Item::revolver, true);
    game->state.sound_off = true;
    run(items::use_dialog);
    EXPECT_FALSE(world().revolver_loaded);
    EXPECT_FALSE(has("cue"));
    EXPECT_TRUE(machine->mouse().has_shape);

    start(select(Item::revolver, "key Space\n"));
    it().set_carried(Item::revolver, true);
    run(items::use_dialog);
    // Here the cue follows the prompt, unlike the rat's, which comes before it.
    EXPECT_GT(find("cue vystrel.snd"), find("Čekám na stisk libovolné klávesy."));  // just before the key
    start(select(Item::revolver, "key Space\n"));
    it().set_carried(Item::revolver, true);
    // An empty revolver has a message of its own and makes no sound even with the sound on.
    world().revolver_loaded = false;
    run(items::use_dialog);
    EXPECT_TRUE(has(text_line(145, 30, 2, 6, 14, "Nemáš náboje.")));
    EXPECT_TRUE(has(text_line(145, 100, 2, 4, 15, "Čekám na stisk libovolné klávesy.")));
    EXPECT_FALSE(has("cue"));
}

// The sale adds 101 to the amount, 5 + 101 = 106, but does not hand over the cash item, so the
// inventory shows neither the cash nor its money line.
TEST_F(UseDialog, TheRedFolderSellsOnlyAtTheNewspaperAndLeavesTheCashAlone) {
    start(select(Item::red_folder, "key Space\n"), kNewspaper);
    it().set_carried(Item::red_folder, true);
    world().money = 5;
    run(items::use_dialog);
    EXPECT_TRUE(has(text_line(145, 45, 2, 4, 14, "na kompromitující dokumenty za 101 $.")));
    EXPECT_EQ(world().money, 106);
    EXPECT_FALSE(it().is_carried(Item::red_folder));
    EXPECT_FALSE(it().is_carried(Item::cash));
    expect_inventory_and_trail_at_the_end();  // no money line without the cash item

    // At a place with no use for them these six give the common answer and stay carried, the red
    // folder included, since it is no longer at the newspaper.
    for (Item i :
         {Item::red_folder, Item::documents, Item::newspaper, Item::rubbish, Item::can, Item::brute_force}) {
        start(select(i, "key Space\n"), {5, 5, 1});
        it().set_carried(i, true);
        run(items::use_dialog);
        EXPECT_TRUE(has(kNoUse)) << items::index(i);
        EXPECT_TRUE(it().is_carried(i));
    }
    // Brute force is carried from the start, so it need not be set. At this cell it gets a refusal
    // of its own, in the place and style of the common one.
    start(select(Item::brute_force, "key Space\n"), {18, 8, 1});
    run(items::use_dialog);
    EXPECT_TRUE(has(text_line(145, 30, 5, 0, 14, "Nelze !")));
}
