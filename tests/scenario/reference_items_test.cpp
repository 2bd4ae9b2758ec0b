// The items as a player meets them, against the game's reference data in tests/reference/items.h: what
// lies somewhere as a game starts is listed there with its word where the reference puts it, what is
// carried stands on its inventory row, and a taken item is named and joins the inventory on its row.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "platform/kamenicky.h"
#include "platform/transcript.h"
#include "reference/items.h"
#include "route/move_log.h"

using harness::Sandbox;

namespace {

// The inventory's row text: a dash, two spaces, the label in sixteen characters, a dash.
std::string inventory_row(const reference::ItemRow& item) {
    std::string label = platform::utf8_to_kamenicky(item.label);
    label.resize(16, ' ');
    return "text 567 " + std::to_string(item.panel_row) + " font=2 size=4 colour=15 justify=1,1 " +
           platform::Transcript::quote("\x12  " + label + "\x13");
}

std::string here_word(const reference::ItemRow& item) {
    return "text " + std::to_string(item.here_x) + " " + std::to_string(item.here_y) +
           " font=2 size=4 colour=1 justify=0,0 " +
           platform::Transcript::quote(platform::utf8_to_kamenicky(item.here_word));
}

struct Cell {
    int x, y, z;
};

Cell cell(std::string_view text) {
    Cell c{};
    const std::size_t a = text.find(','), b = text.rfind(',');
    c.x = std::stoi(std::string(text.substr(0, a)));
    c.y = std::stoi(std::string(text.substr(a + 1, b - a - 1)));
    c.z = std::stoi(std::string(text.substr(b + 1)));
    return c;
}

std::string load_position(const Sandbox& box, Cell c) {
    box.write("p", route::log_line(c.x, c.y, c.z));
    return "key Enter\nkey F3\nkey a\ntype p\nkey Enter\n";
}

TEST(ReferenceItems, AFreshGameShowsWhatIsCarriedOnItsRowAndWhatLiesWhereItLies) {
    Sandbox start;
    const harness::Run r = start.run(KORVEL_BIN, "key Enter\n", {"/B"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    int lying = 0;
    for (const reference::ItemRow& item : reference::kItems) {
        SCOPED_TRACE(std::string(item.name));
        EXPECT_EQ(r.has(inventory_row(item)), item.at_start == "carried");
        if (item.at_start.empty() || item.at_start == "carried") continue;
        ++lying;
        Sandbox box;
        const harness::Run there = box.run(KORVEL_BIN, load_position(box, cell(item.at_start)), {"/B"});
        ASSERT_EQ(there.exit_code, 0) << there.err;
        EXPECT_TRUE(there.has(here_word(item)));
        EXPECT_TRUE(there.has("text 20 445 font=2 size=4 colour=1 justify=0,0 \"Vidíš tyto věci:\""));
    }
    EXPECT_EQ(lying, 2);
}

// The take dialog's rows are the items' panel rows: Down k times picks item k.
TEST(ReferenceItems, ATakenItemIsNamedAndJoinsTheInventoryOnItsRow) {
    for (const reference::ItemRow& item : reference::kItems) {
        if (item.at_start.empty() || item.at_start == "carried") continue;
        SCOPED_TRACE(std::string(item.name));
        Sandbox box;
        std::string script = load_position(box, cell(item.at_start)) + "key V\n";
        for (int i = 0; i < item.k; ++i) script += "key Down\n";
        script += "key Enter\nkey x\n";
        const harness::Run r = box.run(KORVEL_BIN, script, {"/B"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const int taken = r.find(std::string(item.accusative));
        ASSERT_GE(taken, 0) << "never named " << item.accusative;
        EXPECT_GE(r.find(inventory_row(item), taken), 0);
        EXPECT_LT(r.find(here_word(item), taken), 0) << "still listed where it was taken";
    }
}

}  // namespace
