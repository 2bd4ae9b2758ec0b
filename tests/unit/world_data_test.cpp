// The world's constant data: the place table's shape and exits, the gates, and the description texts
// with their layouts and their fit in the description area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/item_state.h"
#include "game/world_state.h"
#include "languages.h"
#include "platform/drawing/fonts.h"
#include "platform/kamenicky.h"
#include "shell/handler_table.h"
#include "world/descriptions.h"
#include "world/place_table.h"
#include "world/places.h"

namespace {

using world::Gate;
using world::Handler;
using world::MapKind;
using world::Place;

// The defaulted comparison orders by x, then y, then z, which is what lets std::set hold
// positions; it also supplies the equality that the order check and the set comparisons use.
struct Pos {
    int x, y, z;
    auto operator<=>(const Pos&) const = default;
};

// Labels a failing row by its coordinates, for instance "16,5,1". Checks inside the loops over the
// table need it, because an assertion's own line does not tell which place failed.
std::string name(const Place& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

// Looks at the handler only and ignores the gated mark, so an entry counts as present even while
// its gate is closed.
bool has(std::span<const world::ListEntry> list, Handler h) {
    return std::any_of(list.begin(), list.end(), [h](const world::ListEntry& e) { return e.handler == h; });
}

// Asks the shell's own handler table instead of listing the movements here, so these tests and the
// program share one meaning of a movement.
bool is_movement(Handler h) { return shell::handler_row(h).kind == shell::HandlerKind::move; }

// The order is compared entry by entry because it is not a sorted one: (22,9,1) stands before
// (21,9,1), and (22,10,0) stands among the street rows. Sorting the table or appending a row out
// of turn fails here even when the set of places is right.
TEST(PlaceTable, DispatchOrder) {
    constexpr Pos kOrder[] = {
        {3, 1, 1},   {1, 2, 1},   {2, 2, 1},   {3, 2, 1},   {4, 2, 1},   {5, 2, 1},   {1, 3, 1},
        {4, 3, 1},   {5, 3, 1},   {22, 3, 1},  {1, 4, 1},   {4, 4, 1},   {16, 4, 1},  {22, 4, 1},
        {4, 5, 1},   {5, 5, 1},   {6, 5, 1},   {7, 5, 1},   {8, 5, 1},   {9, 5, 1},   {10, 5, 1},
        {10, 4, 1},  {16, 5, 1},  {17, 6, 1},  {18, 6, 1},  {22, 5, 1},  {10, 6, 1},  {16, 6, 1},
        {22, 6, 1},  {23, 6, 1},  {9, 7, 1},   {10, 7, 1},  {11, 7, 1},  {12, 7, 1},  {13, 7, 1},
        {14, 7, 1},  {15, 7, 1},  {16, 7, 1},  {22, 7, 1},  {23, 7, 1},  {16, 8, 1},  {18, 8, 1},
        {20, 8, 1},  {22, 8, 1},  {23, 8, 1},  {13, 9, 1},  {14, 9, 1},  {14, 10, 1}, {15, 9, 1},
        {16, 9, 1},  {17, 9, 1},  {18, 9, 1},  {19, 9, 1},  {20, 9, 1},  {22, 9, 1},  {21, 9, 1},
        {17, 10, 1}, {18, 10, 1}, {20, 10, 1}, {22, 10, 1}, {23, 10, 1}, {24, 10, 1}, {20, 11, 1},
        {22, 10, 0}, {19, 12, 1}, {20, 12, 1}, {21, 12, 1}, {22, 11, 0}, {23, 11, 0}, {24, 11, 0},
        {19, 13, 1},
    };
    const auto table = world::place_table();
    // The sizes must agree before the loop starts, since the index that walks the table also reads
    // kOrder. A longer table would otherwise read past the end of the array.
    ASSERT_EQ(table.size(), std::size(kOrder));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ((Pos{table[i].x, table[i].y, table[i].z}), kOrder[i]) << "entry " << i;
}

TEST(PlaceTable, Totals) {
    int street = 0, sewer = 0;
    // The slots are indexed by the numeric value of MapKind, so the array covers values 0 to 3; a
    // kind with a higher value needs a larger array first.
    int kinds[4] = {};
    // The sets are gathered in one pass and compared as wholes afterwards, so a place missing from
    // one and an extra one in it both show up.
    std::set<Pos> littering, patrolled, positions, not_listing_places;
    for (const Place& p : world::place_table()) {
        positions.insert({p.x, p.y, p.z});
        (p.z == 1 ? street : sewer)++;
        ++kinds[static_cast<int>(p.map_kind)];
        if (!p.lists_items) not_listing_places.insert({p.x, p.y, p.z});
        if (p.gate == Gate::no_littering_arrest) littering.insert({p.x, p.y, p.z});
        // The area is a rectangle of x 15 to 24 and y 7 to 10, plus a shorter strip at y 11 that
        // stops at x 21. So (20,11,1) is inside, while (16,6,1) is one row too high.
        const bool in_area =
            (p.x >= 15 && p.x <= 24 && p.y >= 7 && p.y <= 10) || (p.x >= 15 && p.x <= 21 && p.y == 11);
        // This set is worked out from coordinates and kind alone, without looking at the gate,
        // which makes it an independent check of the gate column. 24 rows of the table lie in the
        // area at z 1, so the expected 20 leave room for exactly four deadly ones.
        if (p.z == 1 && p.map_kind != MapKind::deadly && in_area) patrolled.insert({p.x, p.y, p.z});
    }
    // A set drops duplicates, so two rows with one position would give 70 or fewer here although
    // the table still had 71 rows.
    EXPECT_EQ(positions.size(), 71u) << "two places share a position";
    EXPECT_EQ(street, 67);
    // Every row whose z is not 1 is counted here, so 67 and 4 together account for all 71 rows.
    EXPECT_EQ(sewer, 4);
    EXPECT_EQ(kinds[static_cast<int>(MapKind::deadly)], 8);
    EXPECT_EQ(kinds[static_cast<int>(MapKind::looping)], 3);
    EXPECT_EQ(kinds[static_cast<int>(MapKind::possible_end)], 3);
    EXPECT_EQ(littering.size(), 20u);
    // Equality works both ways: a patrolled place without the gate fails, and so does the gate on
    // a place outside the area. The count alone would miss one place swapped for another.
    EXPECT_EQ(littering, patrolled);
    EXPECT_EQ(not_listing_places.size(), 11u);
    const std::set<Pos> expected_not_listing = {{5, 2, 1},  {9, 7, 1},   {23, 7, 1},  {23, 8, 1},
                                                {13, 9, 1}, {17, 10, 1}, {18, 10, 1}, {24, 11, 0},
                                                {5, 3, 1},  {16, 4, 1},  {22, 4, 1}};
    EXPECT_EQ(not_listing_places, expected_not_listing);
}

// hint, save, [load], print, quit close every arrow list; only load may be missing or gated, and it
// is missing exactly where the player can never leave (deadly and looping places).
TEST(PlaceTable, FunctionKeysEndEveryArrowList) {
    for (const Place& p : world::place_table()) {
        SCOPED_TRACE(name(p));
        // The same condition decides whether load is expected, so the tail is five entries long
        // where the player can leave and four where not.
        const bool with_load = p.map_kind != MapKind::deadly && p.map_kind != MapKind::looping;
        std::vector<Handler> keys = {Handler::hint, Handler::save, Handler::print, Handler::quit};
        // Index 2 puts load between save and print, giving hint, save, load, print, quit. The
        // order matters because the tail is compared position by position.
        if (with_load) keys.insert(keys.begin() + 2, Handler::load);
        // Both subtractions below are unsigned; with a list shorter than the tail they would wrap
        // round and ask the span for a range it does not have.
        ASSERT_GE(p.arrow_list.size(), keys.size());
        const auto tail = p.arrow_list.subspan(p.arrow_list.size() - keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(tail[i].handler, keys[i]) << "function key " << i;
            if (keys[i] != Handler::load) {
                EXPECT_FALSE(tail[i].gated);
            }
        }
        // What precedes the tail is everything else in the list, so a function key entered twice
        // or an action put among the arrows is caught here. A looping place, for example, has one
        // movement and then its four keys.
        for (const auto& e : p.arrow_list.first(p.arrow_list.size() - keys.size()))
            EXPECT_TRUE(is_movement(e.handler)) << "only movements come before the function keys";
        // Every letter list is drop, take, examine, attack, use, with N or D after them at the grate.
        const Handler actions[] = {Handler::drop, Handler::take, Handler::examine, Handler::attack,
                                   Handler::use};
        if (!p.letter_list.empty()) {
            // The first five entries are read by index and subspan(5) follows, so a shorter list
            // has to stop the test here.
            ASSERT_GE(p.letter_list.size(), 5u);
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(p.letter_list[i].handler, actions[i]) << "letter " << i;
            for (const auto& e : p.letter_list.subspan(5))
                EXPECT_TRUE(e.handler == Handler::up || e.handler == Handler::down);
        }
        // A gate exists exactly where some entry is marked with it.
        const bool any_gated =
            std::any_of(p.arrow_list.begin(), p.arrow_list.end(), [](auto& e) { return e.gated; }) ||
            std::any_of(p.letter_list.begin(), p.letter_list.end(), [](auto& e) { return e.gated; });
        // Both directions are checked: a gate with no marked entry would have no effect, and a
        // marked entry in a place without a gate would have nothing to obey.
        EXPECT_EQ(any_gated, p.gate != Gate::none);
        // Deadly places and the cola advertisement ignore every letter key.
        const bool letters_ignored = p.map_kind == MapKind::deadly || (p.x == 16 && p.y == 4);
        // The comparison is an equality, so an empty letter list anywhere else fails too, not only
        // a filled one in these places.
        EXPECT_EQ(p.letter_list.empty(), letters_ignored);
        // A place offers at most one of north and north-stay, one of east and east-stay.
        EXPECT_FALSE(has(p.arrow_list, Handler::north) && has(p.arrow_list, Handler::north_stay));
        EXPECT_FALSE(has(p.arrow_list, Handler::east) && has(p.arrow_list, Handler::east_stay));
    }
}

// Gates are ignored on purpose of coverage: a movement that is closed at first must still lead to
// a row of the table, because it can open later in the game.
TEST(PlaceTable, ClosedUnderItsExits) {
    for (const Place& p : world::place_table()) {
        for (auto list : {p.arrow_list, p.letter_list}) {
            for (const auto& e : list) {
                if (!is_movement(e.handler)) continue;
                // The target comes from the function the shell uses, so the stay variants and the
                // changes of level are followed as the game computes them and not by a second set
                // of rules.
                const game::Position d = shell::destination(e.handler, p);
                EXPECT_NE(world::find_place(d.x, d.y, d.z), nullptr)
                    << name(p) << " leads to " << int(d.x) << "," << int(d.y) << "," << int(d.z);
            }
        }
        // The grate is one x and y on two levels, so z is left out here and decides below which
        // way leads through: down from z 1, up from z 0.
        const bool grate = p.x == 22 && p.y == 10;
        // Comparing two truth values demands the entry at the grate and forbids it in every other
        // place with a single check.
        EXPECT_EQ(has(p.letter_list, Handler::down), grate && p.z == 1) << name(p);
        EXPECT_EQ(has(p.letter_list, Handler::up), grate && p.z == 0) << name(p);
        EXPECT_FALSE(has(p.arrow_list, Handler::up) || has(p.arrow_list, Handler::down)) << name(p);
        // The looping places have nothing but their stay variant to walk with.
        if (p.map_kind == MapKind::looping) {
            int moves = 0;
            for (const auto& e : p.arrow_list) moves += is_movement(e.handler);
            // Exactly one movement, and the next check says it is a stay variant; together they
            // rule out an ordinary exit beside it.
            EXPECT_EQ(moves, 1) << name(p);
            EXPECT_TRUE(has(p.arrow_list, Handler::north_stay) || has(p.arrow_list, Handler::east_stay));
        }
    }
}

// The movement entries of the places whose order or gating differs from their neighbours'.
TEST(PlaceTable, UnusualMovementLists) {
    using E = std::pair<Handler, bool>;
    // Each pair is a handler and whether it is gated. The vectors are compared whole, so order,
    // number and gating must all match: at (21,9,1) east has to come before west and both have to
    // be gated.
    const std::pair<Pos, std::vector<E>> cases[] = {
        {{10, 5, 1}, {{Handler::north, false}, {Handler::west, false}, {Handler::south, false}}},
        {{14, 7, 1}, {{Handler::east, false}, {Handler::west, true}}},
        {{17, 6, 1}, {{Handler::west, false}, {Handler::east, true}}},
        {{21, 9, 1}, {{Handler::east, true}, {Handler::west, true}}},
        {{1, 4, 1}, {{Handler::north, true}}},
        {{24, 10, 1}, {{Handler::east_stay, true}}},
        {{10, 4, 1}, {{Handler::north_stay, false}}},
    };
    for (const auto& [at, expected] : cases) {
        const Place* p = world::find_place(at.x, at.y, at.z);
        ASSERT_NE(p, nullptr);
        std::vector<E> moves;
        for (const auto& e : p->arrow_list)
            if (is_movement(e.handler)) moves.push_back({e.handler, e.gated});
        // The function keys were filtered out above, so this compares the movements in the order
        // the place lists them.
        EXPECT_EQ(moves, expected) << name(*p);
    }
    // The checkpoint keeps use open so that the bail can be paid.
    const Place* checkpoint = world::find_place(11, 7, 1);
    ASSERT_NE(checkpoint, nullptr);
    // Gated must be the exact opposite of being use: take has to be gated and use must not be.
    // Marking use as well would leave no way to pay, since the gate opens only once the bail is
    // paid.
    for (const auto& e : checkpoint->letter_list) EXPECT_EQ(e.gated, e.handler != Handler::use);
}

TEST(PlaceTable, FindPlaceTakesAnyInput) {
    const Place* start = world::find_place(16, 5, 1);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->x, 16);
    // The grate has a row on each level, so a lookup that ignored z would return the same pointer
    // twice.
    EXPECT_NE(world::find_place(22, 10, 0), world::find_place(22, 10, 1));
    // The inputs probe different mistakes. 16 + 256 and 257 become 16 and 1 when cut to a byte,
    // which would find the start; the INT_MIN and INT_MAX rows would overflow careless index
    // arithmetic; and (24,13,1) is within the largest x and y of the table but has no row.
    const std::tuple<int, int, int> outside[] = {
        {16, 5, 0},
        {0, 0, 0},
        {25, 13, 1},
        {-1, 5, 1},
        {16 + 256, 5, 1},
        {16, 5, 257},
        {INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX},
        {24, 13, 1},
    };
    for (auto [x, y, z] : outside) {
        EXPECT_EQ(world::find_place(x, y, z), nullptr) << x << "," << y << "," << z;
        // The description lookup must refuse the same positions with an empty span, whichever
        // office variant is asked for.
        EXPECT_TRUE(world::description_lines(x, y, z).empty());
        EXPECT_TRUE(world::description_lines(x, y, z, world::OfficeVariant::second).empty());
    }
}

// One state and the answer expected for it: set changes a fresh world and fresh items, and holds
// is true when the gate is open, so that entries marked with it can be used.
struct GateCase {
    const char* what;
    Gate gate;
    std::function<void(game::WorldState&, game::ItemState&)> set;
    bool holds;
};

// The named places are what the item dialogs compare the position with: a name that is no place of the
// world, or an event on the wrong row, would silently switch a puzzle off.
TEST(PlaceTable, NamedPlacesAndEventsAreOnTheirRows) {
    using world::PlaceEvent;
    const struct {
        game::Position at;
        PlaceEvent event;
    } kNamed[] = {
        {world::kStart, PlaceEvent::none},           {world::kWenbysRoom, PlaceEvent::none},
        {world::kRanchFront, PlaceEvent::birdsong},  {world::kOilWell, PlaceEvent::burning_well},
        {world::kCheckpoint, PlaceEvent::none},      {world::kParkingLot, PlaceEvent::none},
        {world::kNewspaperOffice, PlaceEvent::none}, {world::kLandOfficeStreet, PlaceEvent::none},
        {world::kOffice, PlaceEvent::office},        {world::kPostwomansStreet, PlaceEvent::postwoman},
        {world::kGunShop, PlaceEvent::none},         {world::kKiosk, PlaceEvent::none},
        {world::kSecretarysFlat, PlaceEvent::none},  {world::kRatsSewer, PlaceEvent::none},
    };
    // Counts the named places that should carry an event, four in this list, for comparison with
    // the whole table below.
    int with_event = 0;
    for (const auto& n : kNamed) {
        const Place* p = world::find_place(n.at.x, n.at.y, n.at.z);
        // Stops the test when a name matches no row, because the pointer is read on the next line
        // and again for the office at the end.
        ASSERT_NE(p, nullptr) << int(n.at.x) << "," << int(n.at.y) << "," << int(n.at.z);
        EXPECT_EQ(p->event, n.event) << name(*p);
        with_event += n.event != PlaceEvent::none;
    }
    // Totals over the whole table. Since each named row already matched its own event, an equal
    // total leaves no room for an event on an unnamed row.
    int events = 0, second_texts = 0;
    for (const Place& p : world::place_table()) {
        events += p.event != PlaceEvent::none;
        second_texts += !p.second_description.empty();
    }
    EXPECT_EQ(events, with_event);  // no other place has an event
    // One second text in all, and the office has one, so the office is its only owner.
    EXPECT_EQ(second_texts, 1);
    EXPECT_FALSE(
        world::find_place(world::kOffice.x, world::kOffice.y, world::kOffice.z)->second_description.empty());
}

TEST(Gates, EachGateReadsItsFlagOrItem) {
    using game::Item;
    using W = game::WorldState;
    using I = game::ItemState;
    // Gates differ in direction: bail_paid and cadillac_started hold once their flag is set, while
    // the others hold until something happens. Several cases set a neighbouring fact that must not
    // count: a million in money does not open the bail gate, carrying the keys does not start the
    // cadillac, and keys lying in the office are not carried.
    const GateCase cases[] = {
        {"none", Gate::none, [](W& w, I&) { w = W{}; }, true},
        {"ranch not burned", Gate::ranch_not_burned, [](W&, I&) {}, true},
        {"ranch burned", Gate::ranch_not_burned, [](W& w, I&) { w.ranch_burned = true; }, false},
        {"keys not carried", Gate::keys_not_carried,
         [](W&, I& i) { i.set_lies_at(Item::keys, 18, 6, 1, true); }, true},
        {"keys carried", Gate::keys_not_carried, [](W&, I& i) { i.set_carried(Item::keys, true); }, false},
        {"office safe", Gate::office_safe, [](W&, I& i) { i.set_carried(Item::keys, true); }, true},
        {"shot in office", Gate::office_safe, [](W& w, I&) { w.shot_in_office = true; }, false},
        {"red folder carried", Gate::office_safe, [](W&, I& i) { i.set_carried(Item::red_folder, true); },
         false},
        {"bail not paid", Gate::bail_paid, [](W& w, I&) { w.money = 1000000; }, false},
        {"bail paid", Gate::bail_paid, [](W& w, I&) { w.bail_paid = true; }, true},
        {"cadillac not started", Gate::cadillac_started, [](W&, I& i) { i.set_carried(Item::keys, true); },
         false},
        {"cadillac started", Gate::cadillac_started, [](W& w, I&) { w.cadillac_started = true; }, true},
        {"no littering arrest", Gate::no_littering_arrest,
         [](W&, I& i) { i.set_carried(Item::rubbish, true); }, true},
        {"littering arrest", Gate::no_littering_arrest, [](W& w, I&) { w.littering_arrest = true; }, false},
        {"no cigarette death", Gate::no_cigarette_death, [](W& w, I&) { w.matches_left = 40; }, true},
        {"cigarette death", Gate::no_cigarette_death, [](W& w, I&) { w.cigarette_death = true; }, false},
        {"rat alive", Gate::rat_alive, [](W&, I& i) { i.set_carried(Item::rat, true); }, true},
        {"rat killed", Gate::rat_alive, [](W& w, I&) { w.rat_killed = true; }, false},
    };
    for (const GateCase& c : cases) {
        // State is built anew for each case, so a flag set by one cannot decide the next.
        W w;
        I i;
        c.set(w, i);
        EXPECT_EQ(world::gate_holds(c.gate, w, i), c.holds) << c.what;
    }
}

// Ungated entries run whatever the gate says; gated ones follow it at the moment they are tested.
TEST(Gates, EntryActiveFollowsThePlacesGate) {
    const Place* checkpoint = world::find_place(11, 7, 1);
    ASSERT_NE(checkpoint, nullptr);
    game::WorldState w;
    game::ItemState i;
    // Finds the first entry with the handler and tests it against the current w and i, which are
    // captured by reference; that is why setting the flag below changes the answers. A missing
    // entry records a failure, since the returned false alone would satisfy the EXPECT_FALSE
    // checks.
    auto active = [&](std::span<const world::ListEntry> list, Handler h) {
        for (const auto& e : list)
            if (e.handler == h) return world::entry_active(*checkpoint, e, w, i);
        ADD_FAILURE() << "no such entry";
        return false;
    };
    EXPECT_TRUE(active(checkpoint->letter_list, Handler::use));
    EXPECT_TRUE(active(checkpoint->arrow_list, Handler::hint));
    // Take, west and load are gated at the checkpoint and stay closed until the bail is paid,
    // while use and hint answered true above in the same state.
    EXPECT_FALSE(active(checkpoint->letter_list, Handler::take));
    EXPECT_FALSE(active(checkpoint->arrow_list, Handler::west));
    EXPECT_FALSE(active(checkpoint->arrow_list, Handler::load));
    // The entries themselves are not touched; the gate is read again on each call, so this one
    // flag opens all three.
    w.bail_paid = true;
    EXPECT_TRUE(active(checkpoint->arrow_list, Handler::west));
    EXPECT_TRUE(active(checkpoint->arrow_list, Handler::load));
    EXPECT_TRUE(active(checkpoint->letter_list, Handler::take));
}

// Where the game is lost, by the game's reference data: the deadly places on arrival, the losses through
// a flag, and not the looping places (their exit still moves) nor the checkpoint held without bail.
TEST(Gates, DeadEndsAreWhereOnlyTheFunctionKeysAreLeft) {
    using game::Item;
    using W = game::WorldState;
    using I = game::ItemState;
    struct Case {
        const char* what;
        int x, y, z;
        // A plain function pointer is enough because none of the lambdas below captures anything;
        // one that did would not convert.
        void (*set)(W&, I&);
        bool dead_end;
    };
    const auto none = [](W&, I&) {};
    // Most gated places appear in pairs, before and after the event, to show that the event makes
    // the dead end and not the place. The crowd's only movement is gated, so the arrest takes away
    // its last way on. The checkpoint without bail has its movement closed too, but use is still
    // open, so it does not count.
    const Case cases[] = {
        {"the start", 16, 5, 1, none, false},
        {"the pool", 5, 2, 1, none, true},
        {"the wired door handle", 17, 10, 1, none, true},
        {"the punks' sewer", 24, 11, 0, none, true},
        {"the looping highway", 10, 4, 1, none, false},
        {"the crowd", 24, 10, 1, none, false},
        {"the crowd after the arrest", 24, 10, 1, [](W& w, I&) { w.littering_arrest = true; }, true},
        {"the patrolled street after the arrest", 18, 8, 1, [](W& w, I&) { w.littering_arrest = true; },
         true},
        {"the checkpoint without bail", 11, 7, 1, none, false},
        {"the kiosk", 21, 12, 1, none, false},
        {"the kiosk after the cigarette", 21, 12, 1, [](W& w, I&) { w.cigarette_death = true; }, true},
        {"the rat's sewer", 23, 11, 0, none, false},
        {"the rat's sewer, the rat killed", 23, 11, 0, [](W& w, I&) { w.rat_killed = true; }, true},
        {"the office", 18, 6, 1, none, false},
        {"the office with the red folder", 18, 6, 1, [](W&, I& i) { i.set_carried(Item::red_folder, true); },
         true},
        {"the office, shot", 18, 6, 1, [](W& w, I&) { w.shot_in_office = true; }, true},
    };
    for (const Case& c : cases) {
        const Place* p = world::find_place(c.x, c.y, c.z);
        ASSERT_NE(p, nullptr) << c.what;
        W w;
        I i;
        c.set(w, i);
        EXPECT_EQ(world::is_dead_end(*p, w, i), c.dead_end) << c.what;
    }
}

// ---- descriptions ----

using namespace platform::literals;

// Reduces a description to the heights of its lines, so a layout can be compared without its text.
std::vector<int> ys(std::span<const world::DescriptionLine> lines) {
    std::vector<int> out;
    for (const auto& l : lines) out.push_back(l.y);
    return out;
}

// Heights of n evenly spaced lines: spaced(181, 31, 5) gives 181, 212, 243, 274, 305.
std::vector<int> spaced(int first, int step, int n) {
    std::vector<int> out;
    for (int k = 0; k < n; ++k) out.push_back(first + step * k);
    return out;
}

TEST(Descriptions, EveryPlaceHasOne) {
    for (const Place& p : world::place_table()) {
        const auto lines = world::description_lines(p.x, p.y, p.z);
        ASSERT_FALSE(lines.empty()) << name(p);
        for (const auto& l : lines) EXPECT_FALSE(l.text.empty()) << name(p);
        // What is listed under the description (at 445) stays clear of its lines.
        if (p.lists_items) {
            // The limit is 414, one line step of 31 above the list. Eight lines from 181 end at
            // 398 and fit; nine would end at 429 and would not. Only the last line is tested,
            // which relies on the heights rising through the description.
            EXPECT_LE(lines.back().y, 445 - 31) << name(p);
        }
        // Every line but the office's second variant is the same whichever variant is asked for.
        if (!(p.x == 18 && p.y == 6 && p.z == 1)) {
            const auto second = world::description_lines(p.x, p.y, p.z, world::OfficeVariant::second);
            // Compares addresses, not texts: both variants must return the very same array, so a
            // separate copy with equal words would fail.
            EXPECT_EQ(second.data(), lines.data()) << name(p);
        }
    }
}

struct LayoutCase {
    Pos at;
    world::OfficeVariant variant;
    std::vector<int> ys;
};

TEST(Descriptions, Layouts) {
    using V = world::OfficeVariant;
    // Most layouts are a start, a step and a count. The two with four heights written out keep the
    // step of 31 for three lines and then leave a gap of 67 before the last.
    const LayoutCase cases[] = {
        {{16, 5, 1}, V::first, spaced(181, 31, 5)},
        {{22, 4, 1}, V::first, spaced(180, 28, 10)},
        {{16, 4, 1}, V::first, spaced(180, 25, 11)},
        {{18, 6, 1}, V::second, spaced(180, 25, 10)},
        {{18, 6, 1}, V::first, spaced(181, 31, 5)},
        {{23, 7, 1}, V::first, {181, 212, 243, 310}},
        {{23, 8, 1}, V::first, {181, 212, 243, 310}},
        {{18, 8, 1}, V::first, spaced(181, 31, 7)},  // the postwoman's line follows at 398
        {{5, 2, 1}, V::first, spaced(181, 31, 9)},
        {{22, 11, 0}, V::first, spaced(181, 31, 8)},
        {{21, 12, 1}, V::first, {181}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(ys(world::description_lines(c.at.x, c.at.y, c.at.z, c.variant)), c.ys)
            << c.at.x << "," << c.at.y << "," << c.at.z;
}

TEST(Descriptions, BlocksAndTheirVariations) {
    // Lines are counted from 1 here, so n must be at least 1. A missing line records a failure and
    // gives an empty view, which keeps the index inside the span; the view is spelled out so that
    // both returns have the same type.
    auto line = [](int x, int y, int z, std::size_t n) {
        const auto lines = world::description_lines(x, y, z);
        if (lines.size() < n) {
            ADD_FAILURE() << x << "," << y << "," << z << " has no line " << n;
            return std::string_view{};
        }
        return lines[n - 1].text;
    };
    // The texts are held in Kamenický codes, so the expected ones carry _k to be compared byte for
    // byte. The ending of this block varies by place: " !" at the start, a plain full stop at
    // (20,9,1) and (19,12,1).
    EXPECT_EQ(line(16, 5, 1, 1), "Nacházíš se v Korvelu."_k);
    EXPECT_EQ(line(16, 5, 1, 5), "Zkrátka Amerika !"_k);
    EXPECT_EQ(line(20, 9, 1, 5), "Zkrátka Amerika."_k);
    EXPECT_EQ(line(19, 12, 1, 5), "Zkrátka Amerika."_k);
    EXPECT_EQ(line(20, 9, 1, 6), "Ze severu se ozývá opilý zpěv"_k);
    EXPECT_EQ(line(19, 12, 1, 7), "se zbraněmi."_k);
    // Block B: plain at (22,5,1), a trailing space on line 3 at (22,4,1).
    EXPECT_EQ(line(22, 5, 1, 3), "a dostáváš se do čtvrtí, které"_k);
    EXPECT_EQ(line(22, 4, 1, 3), "a dostáváš se do čtvrtí, které "_k);
    EXPECT_EQ(line(22, 4, 1, 7), line(22, 5, 1, 7));
    EXPECT_EQ(line(22, 4, 1, 10), "může bydlet...Nachází se na severu."_k);
    EXPECT_EQ(line(16, 4, 1, 6), "Potencionální zákazník je chycen, "_k);
    // The quote marks are single characters of the line.
    EXPECT_EQ(line(14, 10, 1, 5), "Ve vzduchu visí otázka: \"Hrozí"_k);
    // The two calls supply the two ends of one range, which works because both views point into
    // the same stored line. A count of 1 shows the quotation opens here and does not close on this
    // line.
    EXPECT_EQ(std::count(line(14, 10, 1, 5).begin(), line(14, 10, 1, 5).end(), '"'), 1);
    EXPECT_EQ(line(20, 8, 1, 1), "Nacházíš se \"U rumového vrtu\"."_k);
    // Blocks that places extend keep their own lines first.
    EXPECT_EQ(line(8, 5, 1, 4), line(10, 4, 1, 4));
    EXPECT_EQ(line(8, 5, 1, 5), "V dálce vidíš Tallowick."_k);
    EXPECT_EQ(line(9, 7, 1, 7), "Jsi mrtev !!"_k);
    EXPECT_EQ(line(22, 10, 1, 7), "Vidíš odkrytou mříž u kanálu."_k);
    EXPECT_EQ(line(22, 10, 0, 1), "Nacházíš se v kanálu."_k);
    const auto shot = world::description_lines(18, 6, 1, world::OfficeVariant::second);
    // The second line is read by index next, so the length has to be certain first.
    ASSERT_GE(shot.size(), 2u);
    EXPECT_EQ(shot[1].text, "T.K. spatřil červenou složku a"_k);
}

// Centred on x = 260, every line stays inside the description panel's white area, in every language.
TEST(Descriptions, EveryLineFitsTheDescriptionArea) {
    std::vector<std::span<const world::DescriptionLine>> all;
    for (const Place& p : world::place_table()) all.push_back(world::description_lines(p.x, p.y, p.z));
    // The loop above asks for no variant, so the office's second text is added by hand; without
    // this its lines would never be measured.
    all.push_back(world::description_lines(18, 6, 1, world::OfficeVariant::second));
    for (const std::string_view language : every_language()) {
        for (auto lines : all) {
            for (const auto& l : lines) {
                const std::string_view text = shown_in(language, l.text);
                const int w = platform::stroked_text_width(platform::kScriptFont, 0, text);
                // The halving rounds down, so an odd width puts the spare pixel on the right. The
                // right edge is the tighter one: a width of 462 gives 29 to 491 and passes, while
                // 463 gives 29 to 492 and fails.
                const int left = 260 - w / 2;
                const int right = left + w;
                // The checks do not stop the loop, so one run lists every line that is too wide in
                // every language, with the number of pixels to lose. The text is turned back into
                // UTF-8 to be readable in the message.
                EXPECT_GE(left, 24) << platform::kamenicky_to_utf8(text) << ": " << 24 - left
                                    << " px too far left";
                EXPECT_LE(right, 491)
                    << platform::kamenicky_to_utf8(text) << ": " << right - 491 << " px too far right";
            }
        }
    }
}

}  // namespace
