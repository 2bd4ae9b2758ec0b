// A click and a key that reach the place loop in one pass: the first handler that moves ends the pass,
// so the player makes whole moves from place to place and never lands beside the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "harness.h"
#include "route/move_log.h"
#include "screen/layout.h"
#include "world/place_table.h"

using harness::Sandbox;
using screen::Button;

namespace {

struct PairCase {
    const char* name;
    int x, y, z;     // where the player stands
    Button pointer;  // the arrow button the pointer is on
    const char* key;
    bool held;  // the button held down while the key comes, as in a window; otherwise a script click
};

// Each pair moves along two axes, so two moves in one pass would end beside the world.
constexpr PairCase kPairs[] = {
    {"north_click_right_key", 16, 6, 1, Button::north, "Right", false},
    {"north_held_right_key", 16, 6, 1, Button::north, "Right", true},
    {"south_click_right_key", 16, 6, 1, Button::south, "Right", false},
    {"south_held_left_key", 22, 9, 1, Button::south, "Left", true},
    {"south_click_left_key", 14, 9, 1, Button::south, "Left", false},
    {"north_held_left_key", 22, 9, 1, Button::north, "Left", true},
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class OneMoveAPass : public ::testing::TestWithParam<PairCase> {};

TEST_P(OneMoveAPass, ClickAndKeyLeaveWholeConnectedMoves) {
    const PairCase& c = GetParam();
    const screen::Rect r = screen::button(c.pointer).rect;
    const std::string at = std::to_string(r.centre_x()) + " " + std::to_string(r.centre_y());
    Sandbox box;
    box.write("p", route::log_line(c.x, c.y, c.z));
    std::string script = "key Enter\nkey F3\nkey a\ntype p\nkey Enter\nwait 100\n";
    if (c.held) script += "mouse " + at + "\npress\nkey " + c.key + "\nwait 100\nrelease\n";
    else script += "click " + at + "\nkey " + c.key + "\n";
    script += "wait 100\nclose\n";
    const harness::Run run = box.run(KORVEL_BIN, script, {"/M", "/B"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;

    const std::string log = run.file("korvel.cfg");
    ASSERT_EQ(log.size() % 8, 0u) << log;
    ASSERT_GE(log.size(), 16u) << "the pair moved nobody";
    route::LoggedPosition last{};
    for (std::size_t i = 0; i < log.size(); i += 8) {
        const std::string line = log.substr(i, 8);
        const route::LoggedPosition p = route::parse_log_line(line.substr(0, 6));
        ASSERT_EQ(line, route::log_line(p.x, p.y, p.z)) << "not a whole log line at byte " << i;
        EXPECT_NE(world::find_place(p.x, p.y, p.z), nullptr) << line;
        if (i > 0) {
            EXPECT_LE(std::abs(p.x - last.x) + std::abs(p.y - last.y) + std::abs(p.z - last.z), 1)
                << "a jump to " << line;
        }
        last = p;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, OneMoveAPass, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
