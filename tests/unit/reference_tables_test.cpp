// The game's tables against the game's reference data in tests/reference/: the places with their lists,
// gates and kinds, the play screen's rectangles, captions and keys, and the item table. The reference
// is written apart from src/, so an edit to a table that breaks the game shows here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/item_state.h"
#include "game/world_state.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "reference/items.h"
#include "reference/layout.h"
#include "reference/lists.h"
#include "screen/layout.h"
#include "shell/handler_table.h"
#include "world/place_table.h"

namespace {

using world::Handler;

// Read in both directions: button_of looks up a handler by name, names_of a name by handler. Keep
// one name to a handler, or names_of would put two entries in its result for one list entry. The
// names must be spelled as the reference spells them, with hyphens where the enum has underscores.
const std::map<std::string, Handler, std::less<>> kHandlerNames = {
    {"north", Handler::north},     {"north-stay", Handler::north_stay},
    {"south", Handler::south},     {"west", Handler::west},
    {"east", Handler::east},       {"east-stay", Handler::east_stay},
    {"up", Handler::up},           {"down", Handler::down},
    {"drop", Handler::drop},       {"take", Handler::take},
    {"examine", Handler::examine}, {"use", Handler::use},
    {"attack", Handler::attack},   {"hint", Handler::hint},
    {"save", Handler::save},       {"load", Handler::load},
    {"print", Handler::print},     {"quit", Handler::quit},
};

// The names serve the gate conditions and the item rows alike. An item row whose name is not here
// makes at() throw and fails the item test.
const std::map<std::string, game::Item, std::less<>> kItemNames = {
    {"red_folder", game::Item::red_folder},
    {"documents", game::Item::documents},
    {"brute_force", game::Item::brute_force},
    {"keys", game::Item::keys},
    {"rat", game::Item::rat},
    {"newspaper", game::Item::newspaper},
    {"rubbish", game::Item::rubbish},
    {"cash", game::Item::cash},
    {"can", game::Item::can},
    {"revolver", game::Item::revolver},
    {"matches", game::Item::matches},
};

// The result is also compared with the at_start text of the item rows, so the form "16,5,1",
// without spaces, must stay as it is.
std::string where(int x, int y, int z) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
}

// A list as the reference's names. A handler the reference does not know is one the game adds beside
// its own, and is left out.
std::vector<reference::Entry> names_of(std::span<const world::ListEntry> list) {
    // Entries come out in the list's own order with their gated mark, so comparing the results
    // checks order and gating as well as membership.
    std::vector<reference::Entry> out;
    for (const world::ListEntry& e : list)
        for (const auto& [n, h] : kHandlerNames)
            if (h == e.handler) out.push_back({n, e.gated});
    return out;
}

// The world's state as the names of the flags that are true and of the items carried.
bool reference_gate(std::string_view gate, const game::WorldState& w, const game::ItemState& items) {
    // The strings must match the words used in the gate conditions. A new world flag that a
    // condition names has to be added here too, or the condition will see it as false.
    const std::pair<const char*, bool> flags[] = {
        {"ranch_burned", w.ranch_burned},         {"bail_paid", w.bail_paid},
        {"cadillac_started", w.cadillac_started}, {"rat_killed", w.rat_killed},
        {"shot_in_office", w.shot_in_office},     {"cigarette_death", w.cigarette_death},
        {"littering_arrest", w.littering_arrest},
    };
    std::set<std::string, std::less<>> set, carried;
    for (const auto& [name, value] : flags)
        if (value) set.insert(name);
    for (const auto& [name, item] : kItemNames)
        if (items.is_carried(item)) carried.insert(name);
    // The reference's own evaluator decides, working on names alone. That keeps the expected
    // answer independent of world::gate_holds, which is what the gate test checks.
    return reference::gate_holds(gate, set, carried);
}

TEST(ReferencePlaces, EveryPlaceHasTheListsKindAndListingOfItsReferenceRow) {
    // Equal sizes, no cell listed twice and a place found for each row together mean that the game
    // has no place beyond the reference's.
    ASSERT_EQ(world::place_table().size(), reference::kPlaces.size());
    std::set<std::string> seen;
    for (const reference::PlaceRow& ref : reference::kPlaces) {
        SCOPED_TRACE(where(ref.x, ref.y, ref.z));
        EXPECT_TRUE(seen.insert(where(ref.x, ref.y, ref.z)).second) << "listed twice in the reference";
        const world::Place* p = world::find_place(ref.x, ref.y, ref.z);
        // This must stop the test, since p is dereferenced right below.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(names_of(p->arrow_list), reference::expand(ref.arrows)) << "arrow list";
        EXPECT_EQ(names_of(p->letter_list), reference::expand(ref.letters)) << "letter list";
        EXPECT_EQ(p->lists_items, ref.lists_items);
        // An empty kind in the reference means plain. A word missing from this map makes at()
        // throw instead of passing unnoticed.
        const std::map<std::string_view, world::MapKind> kinds = {
            {"", world::MapKind::plain},
            {"deadly", world::MapKind::deadly},
            {"looping", world::MapKind::looping},
            {"possible end", world::MapKind::possible_end}};
        EXPECT_EQ(p->map_kind, kinds.at(ref.kind));
        // Here it matters only whether there is a gate at all; the next test compares what the
        // gate asks for.
        EXPECT_EQ(p->gate == world::Gate::none, ref.gate.empty());
    }
}

// Each gate holds in exactly the states its reference condition names, whatever the enum calls it.
TEST(ReferencePlaces, GatesHoldExactlyWhenTheirConditionDoes) {
    // Each state carries a label for the failure message. There are ten: the fresh game, seven
    // with one flag flipped and two with one item carried, so state 3 in a message is the one with
    // cadillac_started flipped.
    std::vector<std::pair<std::string, std::pair<game::WorldState, game::ItemState>>> states;
    const game::WorldState fresh;
    game::ItemState start;
    items::place_starting_items(start);
    states.push_back({"fresh", {fresh, start}});
    for (bool game::WorldState::*flag :
         {&game::WorldState::ranch_burned, &game::WorldState::bail_paid, &game::WorldState::cadillac_started,
          &game::WorldState::rat_killed, &game::WorldState::shot_in_office,
          &game::WorldState::cigarette_death, &game::WorldState::littering_arrest}) {
        game::WorldState w;
        // Flipping instead of setting true gives a state that differs from the fresh one whatever
        // the flag's default is. w is made anew in each round, so the flips don't add up.
        w.*flag = !(w.*flag);
        states.push_back({"a flag flipped", {w, start}});
    }
    for (game::Item carried : {game::Item::keys, game::Item::red_folder}) {
        // A copy of the starting items, so that carrying the keys does not carry over into the red
        // folder's state.
        game::ItemState items = start;
        items.set_carried(carried, true);
        states.push_back({"an item carried", {fresh, items}});
    }
    int gated = 0;
    for (const reference::PlaceRow& ref : reference::kPlaces) {
        if (ref.gate.empty()) continue;
        ++gated;
        const world::Place* p = world::find_place(ref.x, ref.y, ref.z);
        ASSERT_NE(p, nullptr);
        for (std::size_t i = 0; i < states.size(); ++i) {
            const auto& [w, items] = states[i].second;
            const bool holds = reference_gate(ref.gate, w, items);
            // The place's gate and the reference's condition are evaluated on the same state. A
            // gate tied to the wrong flag differs in at least two states when both conditions are
            // a single flag: the one flipping its own flag and the one flipping the right one.
            EXPECT_EQ(world::gate_holds(p->gate, w, items), holds)
                << where(ref.x, ref.y, ref.z) << " " << ref.gate << ", state " << i << " (" << states[i].first
                << ")";
            for (const world::ListEntry& e : p->arrow_list)
                EXPECT_EQ(world::entry_active(*p, e, w, items), !e.gated || holds);
        }
    }
    // The exact count keeps the loop from passing with little or nothing compared, as it would if
    // the reference lost its conditions. It has to change along with the number of gated places.
    EXPECT_EQ(gated, 27);
}

// Each handler moves the player as its reference step does.
TEST(ReferencePlaces, MovesStepAsTheirNamesSay) {
    for (const auto& [name, h] : kHandlerNames) {
        // One start on each level, so that up and down are both tried where they change z and
        // where they may not. Handlers that are not moves go through the same comparison.
        for (const reference::Cell from : {reference::Cell{16, 5, 1}, reference::Cell{22, 10, 0}}) {
            const game::Position to = shell::destination(
                h, game::Position{static_cast<std::uint8_t>(from.x), static_cast<std::uint8_t>(from.y),
                                  static_cast<std::uint8_t>(from.z)});
            EXPECT_EQ((reference::Cell{to.x, to.y, to.z}), reference::destination(name, from)) << name;
        }
    }
}

// at() throws for a name the map lacks, which fails the calling test. Different names may give the
// same button.
screen::Button button_of(std::string_view name) {
    return shell::handler_row(kHandlerNames.at(std::string(name))).button;
}

// The corners are compared as stored: a rectangle with its corners swapped counts as different
// even though it covers the same area.
bool same(const screen::Rect& r, const reference::Box& b) {
    return r.x1 == b.x1 && r.y1 == b.y1 && r.x2 == b.x2 && r.y2 == b.y2;
}

// The game's text is converted to UTF-8 before it is compared. Where the reference has no text,
// the game's must be empty too, and its position is then of no interest.
void expect_caption(const screen::Caption& c, const reference::Text& ref, const std::string& what) {
    EXPECT_EQ(platform::kamenicky_to_utf8(c.text), ref.utf8) << what;
    if (ref.utf8.empty()) return;
    EXPECT_EQ(c.x, ref.x) << what;
    EXPECT_EQ(c.y, ref.y) << what;
}

TEST(ReferenceLayout, PanelsBoxesAndCaptionsStandWhereTheReferenceDrawsThem) {
    EXPECT_TRUE(same(screen::kScreenFrame, reference::kScreenFrame));
    EXPECT_TRUE(same(screen::kDialogPanel, reference::kDialogPanel));
    EXPECT_TRUE(same(screen::kDescriptionPanel, reference::kDescriptionArea));
    EXPECT_TRUE(same(screen::kInventoryPanel, reference::kInventoryPanel));
    EXPECT_TRUE(same(screen::kDatePanel, reference::kDatePanel));
    EXPECT_TRUE(same(screen::kPositionBox, reference::kPositionBox));
    EXPECT_TRUE(same(screen::kPanelRule, reference::kRule));
    // The reference sets the number of captions, and at() throws if the game has fewer.
    for (std::size_t i = 0; i < reference::kPositionCaption.size(); ++i)
        expect_caption(screen::kPositionHeading.at(i), reference::kPositionCaption[i], "position caption");
    for (std::size_t i = 0; i < reference::kInventoryHeading.size(); ++i)
        expect_caption(screen::kListHeading.at(i), reference::kInventoryHeading[i], "inventory heading");
    expect_caption(screen::kAuthorLine, reference::kMakerLabel, "maker label");
}

TEST(ReferenceLayout, EveryButtonHasItsRectangleLabelKeysColoursAndCaptions) {
    // Starting at -1 lets the button at index 0 pass the first comparison.
    std::ptrdiff_t drawn_before = -1;
    for (const reference::ButtonRow& ref : reference::kButtons) {
        SCOPED_TRACE(std::string(ref.name));
        const screen::ButtonLayout& b = screen::button(button_of(ref.name));
        // The difference of pointers is the button's index in kButtons, so screen::button must
        // return a reference into that array, not to a copy. Indexes have to rise from row to row
        // but may leave gaps for added buttons: 0, 1, 3 passes, 0, 3, 1 does not.
        EXPECT_GT(&b - screen::kButtons.data(), drawn_before) << "drawn out of its order";
        drawn_before = &b - screen::kButtons.data();
        EXPECT_TRUE(same(b.rect, ref.rect))
            << b.rect.x1 << "," << b.rect.y1 << "," << b.rect.x2 << "," << b.rect.y2;
        EXPECT_EQ(platform::kamenicky_to_utf8(b.label), ref.label);
        EXPECT_EQ(b.kind == screen::ButtonKind::text, ref.kind == reference::Kind::text);
        EXPECT_EQ(b.key1, ref.key);
        // An extended key is expected to have the same code in both fields; for other keys the
        // second field holds the reference's key_small.
        EXPECT_EQ(b.key2, ref.extended ? ref.key : ref.key_small);
        EXPECT_EQ(b.released.first, ref.released_first);
        EXPECT_EQ(b.released.second, ref.released_second);
        EXPECT_EQ(b.pressed.first, ref.pressed_first);
        EXPECT_EQ(b.pressed.second, ref.pressed_second);
        EXPECT_EQ(b.first_shift, ref.first_shift);
        EXPECT_EQ(b.second_shift, ref.second_shift);
        expect_caption(b.caption1, ref.caption1, "first caption");
        expect_caption(b.caption2, ref.caption2, "second caption");
    }
    // A stay handler has to lead to the same button as its walking counterpart.
    for (const auto& [stay, walk] : reference::kSharedButtons) EXPECT_EQ(button_of(stay), button_of(walk));
}

// A button the game adds beside these keeps off every one of them and off the panels, rings included.
TEST(ReferenceLayout, AnAddedButtonCoversNoneOfTheReferences) {
    // Widens a box by 13 pixels left and right and 3 above and below: (100, 100)-(150, 120)
    // becomes (87, 97)-(163, 123).
    const auto outer = [](const reference::Box& r) {
        return reference::Box{r.x1 - 13, r.y1 - 3, r.x2 + 13, r.y2 + 3};
    };
    // Edges belong to the boxes, so two that share a single column or row of pixels already
    // overlap.
    const auto overlap = [](const reference::Box& a, const reference::Box& b) {
        return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
    };
    // The position box gets a margin of 2 pixels on all sides instead of the wider one used for
    // the panels and buttons.
    std::vector<std::pair<std::string, reference::Box>> taken = {
        {"dialog panel", outer(reference::kDialogPanel)},
        {"description area", outer(reference::kDescriptionArea)},
        {"inventory panel", outer(reference::kInventoryPanel)},
        {"date panel", outer(reference::kDatePanel)},
        {"position box",
         {reference::kPositionBox.x1 - 2, reference::kPositionBox.y1 - 2, reference::kPositionBox.x2 + 2,
          reference::kPositionBox.y2 + 2}},
    };
    for (const reference::ButtonRow& ref : reference::kButtons)
        taken.push_back({std::string(ref.name), outer(ref.rect)});
    for (const screen::ButtonLayout& b : screen::kButtons) {
        const std::string label = platform::kamenicky_to_utf8(b.label);
        bool known = false;
        // A button counts as the reference's if its label is found there. Changing the label of an
        // existing button therefore makes it an added one here, and it is then reported over its
        // own old rectangle.
        for (const reference::ButtonRow& ref : reference::kButtons) known = known || ref.label == label;
        if (known) continue;
        // Both sides are widened, so an added button needs at least 27 pixels of distance
        // sideways, or 7 up or down, from the buttons and panels.
        for (const auto& [name, box] : taken)
            EXPECT_FALSE(overlap(outer({b.rect.x1, b.rect.y1, b.rect.x2, b.rect.y2}), box))
                << label << " over " << name;
    }
}

// The codes the keyboard hands the game, as the machine's key buffer has always held them.
TEST(ReferenceLayout, KeyCodesAreTheKeyboardsOwn) {
    struct Code {
        const char* name;
        std::uint8_t code, expected;
    };
    // The codes after "extended" are scan codes, which follow a 0 in the key buffer. Without that
    // 0 they would be read as characters: 72 is also 'H' and 80 is 'P'. F11 and F12 do not
    // continue from F10's 68.
    const Code codes[] = {
        {"Backspace", platform::kBackspace, 8},  {"Tab", platform::kTab, 9},
        {"Enter", platform::kEnter, 13},         {"Escape", platform::kEscape, 27},
        {"extended", platform::kExtendedKey, 0}, {"Up", platform::kScanUp, 72},
        {"Down", platform::kScanDown, 80},       {"Left", platform::kScanLeft, 75},
        {"Right", platform::kScanRight, 77},     {"Home", platform::kScanHome, 71},
        {"End", platform::kScanEnd, 79},         {"PgUp", platform::kScanPageUp, 73},
        {"PgDn", platform::kScanPageDown, 81},   {"Ins", platform::kScanInsert, 82},
        {"Del", platform::kScanDelete, 83},      {"F1", platform::kScanF1, 59},
        {"F2", platform::kScanF2, 60},           {"F3", platform::kScanF3, 61},
        {"F4", platform::kScanF4, 62},           {"F5", platform::kScanF5, 63},
        {"F6", platform::kScanF6, 64},           {"F7", platform::kScanF7, 65},
        {"F8", platform::kScanF8, 66},           {"F9", platform::kScanF9, 67},
        {"F10", platform::kScanF10, 68},         {"F11", platform::kScanF11, 133},
        {"F12", platform::kScanF12, 134},
    };
    for (const Code& c : codes) EXPECT_EQ(c.code, c.expected) << c.name;
}

TEST(ReferenceItems, TheItemTableIsTheReferences) {
    ASSERT_EQ(items::kItemTable.size(), reference::kItems.size());
    game::ItemState start;
    items::place_starting_items(start);
    for (const reference::ItemRow& ref : reference::kItems) {
        SCOPED_TRACE(std::string(ref.name));
        const game::Item item = kItemNames.at(std::string(ref.name));
        // ref.k ties three things together: the enum's index, the row in kItemTable and the row
        // given to panel_row. Inserting an item in the middle shifts all that follow.
        EXPECT_EQ(game::index(item), ref.k);
        const items::ItemInfo& info = items::kItemTable.at(static_cast<std::size_t>(ref.k));
        EXPECT_EQ(info.item, item);
        EXPECT_EQ(platform::kamenicky_to_utf8(info.label), ref.label);
        EXPECT_EQ(platform::kamenicky_to_utf8(info.accusative), ref.accusative);
        EXPECT_EQ(platform::kamenicky_to_utf8(info.here_word), ref.here_word);
        // Without a word for the item lying here there is nothing to place, so the coordinates are
        // left unchecked.
        if (!ref.here_word.empty()) {
            EXPECT_EQ(info.here_x, ref.here_x);
            EXPECT_EQ(info.here_y, ref.here_y);
        }
        EXPECT_EQ(items::panel_row(ref.k), ref.panel_row);
        EXPECT_EQ(info.has_placement, ref.can_lie);
        // Where it is as a game starts.
        EXPECT_EQ(start.is_carried(item), ref.at_start == "carried");
        // All 624 cells of the 24 by 13 map on both levels are searched, so an item that lies in
        // two places at once is found, not just one missing from its own.
        int lying = 0;
        std::string lies_at;
        for (int x = 1; x <= 24; ++x)
            for (int y = 1; y <= 13; ++y)
                for (int z = 0; z <= 1; ++z)
                    if (start.lies_at(item, x, y, z)) {
                        ++lying;
                        lies_at = where(x, y, z);
                    }
        // at_start is empty for an item that is nowhere yet, "carried" for one the player has, or
        // else a cell. A carried item must not lie anywhere as well.
        if (ref.at_start.empty() || ref.at_start == "carried") {
            EXPECT_EQ(lying, 0);
        } else {
            // lies_at holds the last cell found, so it stands for the item's one place only
            // together with this count of 1.
            EXPECT_EQ(lying, 1);
            EXPECT_EQ(lies_at, ref.at_start);
        }
    }
}

}  // namespace
