// The attack dialog: brute force and the revolver at the places where they work, "Nelze !" elsewhere.
#include <gtest/gtest.h>

#include "items/dialogs.h"
#include "items_fixture.h"

using namespace items_test;
using items::Item;

namespace {

constexpr game::Position kPostwoman{18, 8, 1}, kFlat{22, 3, 1}, kSewer{23, 11, 0}, kOffice{18, 6, 1};
const std::string kCannot = text_line(145, 30, 5, 0, 14, "Nelze !");

}  // namespace

class AttackDialog : public ItemsFixture {
protected:
    // The script first picks the item and then plays the keys in then. It has to be handed to
    // start before run, because the dialog takes its input from it.
    void attack(Item with, game::Position at, const std::string& then) {
        start(select(with, then), at);
        it().set_carried(with, true);
        run(items::attack_dialog);
    }
};

// The nine other items are tried where brute force does work, so the refusal there comes from the
// item and not from the place.
TEST_F(AttackDialog, OnlyTheWeaponsWhereTheyWork) {
    for (Item i : {Item::red_folder, Item::documents, Item::keys, Item::rat, Item::newspaper, Item::rubbish,
                   Item::cash, Item::can, Item::matches}) {
        attack(i, kPostwoman, "key Space\n");
        EXPECT_TRUE(has(kCannot)) << items::index(i);
        EXPECT_TRUE(world().postwoman_present);
    }
    attack(Item::brute_force, {16, 5, 1}, "key Space\n");
    EXPECT_TRUE(has(kCannot));
    attack(Item::revolver, {16, 5, 1}, "key Space\n");
    EXPECT_TRUE(has(kCannot));
    // A refused attack must not use up the shot.
    EXPECT_TRUE(world().revolver_loaded);
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}

// One script holds the keys for both runs, with no new start between them, so the second attack
// meets the world the first one left behind.
TEST_F(AttackDialog, ThePostwomanIsRobbedOnce) {
    start(select(Item::brute_force, "key Space\n") + select(Item::brute_force, "key Space\n"), kPostwoman);
    world().money = 101;
    run(items::attack_dialog);
    EXPECT_TRUE(has(text_line(145, 130, 2, 6, 14, "Získal jsi celý milion $.")));
    EXPECT_TRUE(it().is_carried(Item::cash));
    // The million is added to what the player had: 101 + 1000000 = 1000101.
    EXPECT_EQ(world().money, 1000101);
    EXPECT_FALSE(world().postwoman_present);
    expect_inventory_and_trail_at_the_end();  // "Peníze" with "$ 1000101"
    // With the postwoman gone the same attack at the same place is refused, and the money stays as
    // it was.
    run(items::attack_dialog);
    EXPECT_TRUE(has(kCannot));
    EXPECT_EQ(world().money, 1000101);
}

// The first key decides and the second only closes the message, so p after k must not search the
// sofa as well. Any other key, such as x, ends the dialog with neither outcome, which is why that
// row has no second key.
TEST_F(AttackDialog, TheBinOrSofaQuestionTakesOneKey) {
    struct Case {
        const char* keys;
        bool leg, sofa;
    } cases[] = {{"key k\nkey p\n", true, false},
                 {"key K\nkey Space\n", true, false},
                 {"key p\nkey k\n", false, true},
                 {"key P\nkey Space\n", false, true},
                 {"key Left\nkey Space\n", true, false},  // scan code 75 is K
                 {"key Down\nkey Space\n", false, true},  // scan code 80 is P
                 {"key x\n", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(select(Item::brute_force, c.keys), kFlat);
        // Only the sofa outcome picks this folder up: it becomes carried and stops lying here.
        // After k or x it must still lie where it was dropped.
        it().set_lies_at(Item::red_folder, 22, 3, 1, true);  // a folder dropped here goes with the find
        run(items::attack_dialog);
        EXPECT_TRUE(has(text_line(145, 70, 2, 6, 10, "   k        p        ")));
        EXPECT_EQ(has("Zlomil jsi si nohu"), c.leg);
        EXPECT_EQ(has("červenou složku !"), c.sofa);
        EXPECT_EQ(it().is_carried(Item::red_folder), c.sofa);
        EXPECT_EQ(it().lies_at(Item::red_folder, 22, 3, 1), !c.sofa);
        EXPECT_EQ(count("cue trh.snd"), c.sofa ? 1 : 0);
        // Without the sofa there is no cue to place. With it, the cue must come later in the
        // transcript than the prompt to press a key.
        if (c.sofa) {
            EXPECT_GT(find("cue trh.snd"), find("Čekám na stisk libovolné klávesy."));
        }
        // Even the unknown key is not answered with the refusal, since the attack itself is
        // allowed here.
        EXPECT_FALSE(has("Nelze !"));
        EXPECT_FALSE(input_left());
    }
}

// The second half moves the rat from the sewer floor to the player's hands before attacking at the
// same place, and the rat is killed all the same.
TEST_F(AttackDialog, KillingTheRatIsADeathSentenceWhereverTheRatIs) {
    attack(Item::brute_force, kSewer, "key Space\n");
    EXPECT_TRUE(world().rat_killed);
    EXPECT_TRUE(has(text_line(145, 30, 2, 6, 14, "Zabil jsi krysu.")));
    start(select(Item::brute_force, "key Space\n"), kSewer);
    it().set_lies_at(Item::rat, 23, 11, 0, false);
    it().set_carried(Item::rat, true);
    run(items::attack_dialog);
    EXPECT_TRUE(world().rat_killed);
}

// The outcome hangs on whether the revolver is loaded. A loaded one kills T.K., is empty
// afterwards and leaves the keys lying in the office; an empty one gets the player shot.
TEST_F(AttackDialog, TheRevolverInTheOffice) {
    attack(Item::revolver, kOffice, "key Space\n");
    EXPECT_TRUE(has("Bravo, T.K. je mrtev !"));
    EXPECT_FALSE(world().revolver_loaded);
    EXPECT_FALSE(world().shot_in_office);
    EXPECT_TRUE(it().lies_at(Item::keys, 18, 6, 1));
    EXPECT_EQ(count("cue vystrel.snd"), 1);
    EXPECT_TRUE(machine->mouse().has_shape);

    start(select(Item::revolver, "key Space\n"), kOffice);
    it().set_carried(Item::revolver, true);
    // Cleared after start and before run, so that the dialog finds the revolver carried but empty.
    world().revolver_loaded = false;
    run(items::attack_dialog);
    EXPECT_TRUE(has(text_line(145, 70, 2, 6, 14, "T.K. tě bezmilosti odstřelil !")));
    EXPECT_TRUE(world().shot_in_office);
    EXPECT_EQ(count("cue vystrel.snd"), 3);
    EXPECT_GT(find("cue vystrel.snd"), find("Čekám na stisk libovolné klávesy."));
    EXPECT_FALSE(input_left());
    expect_inventory_and_trail_at_the_end();
}
