// The buttons as a player meets them: each handler's button (every row of the handler table) is drawn
// where the layout puts it, a click one pixel inside acts and a click on its border does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "items/inventory.h"
#include "route/move_log.h"
#include "screen/layout.h"
#include "shell/handler_table.h"
#include "shell/handlers.h"
#include "world/place_table.h"

using harness::Sandbox;
using world::Handler;

namespace {

struct Cell {
    int x, y, z;
};

struct ButtonCase {
    std::string name;
    Handler handler;
    Cell place;                 // a place where the handler runs
    std::optional<Cell> moved;  // where a move takes the player; none for actions and function keys
    std::string missing;        // what the test lacks to walk this handler
};

// What each move does to the position, by the game's rules: a step on the grid, the level it leads to
// (-1: the same), or no step at all for the stay variants of a looping place.
struct MoveRule {
    Handler handler;
    int dx, dy, z;
};
constexpr MoveRule kMoveRules[] = {
    {Handler::north, 0, -1, -1}, {Handler::north_stay, 0, 0, -1}, {Handler::south, 0, 1, -1},
    {Handler::west, -1, 0, -1},  {Handler::east, 1, 0, -1},       {Handler::east_stay, 0, 0, -1},
    {Handler::up, 0, 0, 1},      {Handler::down, 0, 0, 0},
};

// The handler's run at the first place whose lists run it at the start of a game, where no other live
// handler presses its button.
std::optional<Cell> place_running(Handler h) {
    game::ItemState items;
    items::place_starting_items(items);
    const game::WorldState world;
    const screen::ButtonLayout& button = shell::button_of(h);
    for (const world::Place& p : world::place_table()) {
        bool runs = false, shared = false;
        for (const auto* list : {&p.arrow_list, &p.letter_list})
            for (const world::ListEntry& e : *list) {
                if (!world::entry_active(p, e, world, items)) continue;
                if (e.handler == h) runs = true;
                else if (&shell::button_of(e.handler) == &button) shared = true;
            }
        if (runs && !shared) return Cell{p.x, p.y, p.z};
    }
    return std::nullopt;
}

// Every row of the handler table, so that a button added to it is walked too.
std::vector<ButtonCase> every_handler() {
    std::vector<ButtonCase> cases;
    for (const shell::HandlerRow& row : shell::kHandlers) {
        // Named by its index and its button's label, or an arrow's caption, in ASCII.
        ButtonCase c{
            "handler" + std::to_string(static_cast<int>(row.handler)) + "_", row.handler, {}, {}, {}};
        const screen::ButtonLayout& b = shell::button_of(row.handler);
        for (const char ch : b.kind == screen::ButtonKind::arrow_key ? b.caption1.text : b.label)
            if (std::isalnum(static_cast<unsigned char>(ch))) c.name += ch;
        const std::optional<Cell> at = place_running(row.handler);
        if (!at) c.missing = "no place runs it";
        else c.place = *at;
        if (row.kind == shell::HandlerKind::move) {
            const auto* rule = std::find_if(std::begin(kMoveRules), std::end(kMoveRules),
                                            [&](const MoveRule& m) { return m.handler == row.handler; });
            if (rule == std::end(kMoveRules)) c.missing = "a move without its rule in kMoveRules";
            else
                c.moved = Cell{c.place.x + rule->dx, c.place.y + rule->dy, rule->z < 0 ? c.place.z : rule->z};
        }
        cases.push_back(c);
    }
    return cases;
}

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

constexpr int kButtonColour = 1;  // no colour option
constexpr int kPressedFill = 11;
constexpr int kRidge = 15;  // the white outline runs along the rectangle's top and bottom edge

// The button is held through the shot, taken 20 ms into a press's 50 ms pause. The last click is not
// released: an action or a function key is then in its dialog, which does not poll the mouse.
std::string click(int x, int y, const std::string& shot, bool release = true) {
    return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait 20\nshot " + shot +
           (release ? "\nrelease\nwait 100\n" : "\n");
}

class ButtonLayout : public ::testing::TestWithParam<ButtonCase> {};

// One run per button and inside corner: the player stands on a loaded place, clicks the four borders
// and then one pixel inside. Each click is shot while a pressed button would still show pressed.
TEST_P(ButtonLayout, DrawnWhereItIsClickedAndActsOnlyStrictlyInside) {
    const ButtonCase& c = GetParam();
    ASSERT_EQ(c.missing, "");
    const screen::Rect r = shell::button_of(c.handler).rect;
    const struct {
        int x, y;
    } borders[] = {{r.x1, r.centre_y()}, {r.x2, r.centre_y()}, {r.centre_x(), r.y1}, {r.centre_x(), r.y2}};
    const struct { int x, y; } insides[] = {{r.x1 + 1, r.y1 + 1}, {r.x2 - 1, r.y2 - 1}};
    for (const auto& in : insides) {
        SCOPED_TRACE("inside " + std::to_string(in.x) + "," + std::to_string(in.y));
        Sandbox box;
        box.write("p", route::log_line(c.place.x, c.place.y, c.place.z));
        std::string script = "key Enter\nkey F3\nkey a\ntype p\nkey Enter\nshot face.png\n";
        for (int i = 0; i < 4; ++i)
            script += click(borders[i].x, borders[i].y, "border" + std::to_string(i) + ".png");
        script += click(in.x, in.y, "inside.png", false);
        const harness::Run run = box.run(KORVEL_BIN, script, {"/M", "/B"});
        ASSERT_EQ(run.exit_code, 0) << run.err;

        const harness::Shot face = box.shot("face.png");
        EXPECT_EQ(face.at(in.x, in.y), kButtonColour);
        EXPECT_EQ(face.at(r.centre_x(), r.y1), kRidge);
        EXPECT_EQ(face.at(r.centre_x(), r.y2), kRidge);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(box.shot("border" + std::to_string(i) + ".png").at(in.x, in.y), kButtonColour)
                << "border click " << i << " pressed the button";
        EXPECT_EQ(box.shot("inside.png").at(in.x, in.y), kPressedFill);

        // A move logs its new place; an action or a function key is still in its dialog when the run ends.
        std::string log = route::log_line(c.place.x, c.place.y, c.place.z);
        if (c.moved) log += route::log_line(c.moved->x, c.moved->y, c.moved->z);
        EXPECT_EQ(run.file("korvel.cfg"), log);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, ButtonLayout, ::testing::ValuesIn(every_handler()),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

}  // namespace
