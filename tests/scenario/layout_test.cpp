// The buttons as a player meets them: each handler's button is drawn where the layout puts it, a click
// one pixel inside acts and a click on its border does not.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "harness.h"
#include "route/move_log.h"
#include "screen/layout.h"
#include "shell/handlers.h"

using harness::Sandbox;
using world::Handler;

namespace {

struct Cell {
    int x, y, z;
};

struct ButtonCase {
    const char* name;
    Handler handler;
    Cell place;                 // a place where the handler runs
    std::optional<Cell> moved;  // where a move takes the player; none for actions and function keys
};

// clang-format off
constexpr ButtonCase kCases[] = {
    {"north", Handler::north, {16, 5, 1}, Cell{16, 4, 1}},
    {"north_stay", Handler::north_stay, {10, 4, 1}, Cell{10, 4, 1}},
    {"south", Handler::south, {16, 5, 1}, Cell{16, 6, 1}},
    {"west", Handler::west, {17, 6, 1}, Cell{16, 6, 1}},
    {"east", Handler::east, {17, 6, 1}, Cell{18, 6, 1}},
    {"east_stay", Handler::east_stay, {23, 6, 1}, Cell{23, 6, 1}},
    {"up", Handler::up, {22, 10, 0}, Cell{22, 10, 1}},
    {"down", Handler::down, {22, 10, 1}, Cell{22, 10, 0}},
    {"drop", Handler::drop, {16, 5, 1}, std::nullopt},
    {"take", Handler::take, {16, 5, 1}, std::nullopt},
    {"examine", Handler::examine, {16, 5, 1}, std::nullopt},
    {"use", Handler::use, {16, 5, 1}, std::nullopt},
    {"attack", Handler::attack, {16, 5, 1}, std::nullopt},
    {"hint", Handler::hint, {16, 5, 1}, std::nullopt},
    {"save", Handler::save, {16, 5, 1}, std::nullopt},
    {"load", Handler::load, {16, 5, 1}, std::nullopt},
    {"print", Handler::print, {16, 5, 1}, std::nullopt},
    {"quit", Handler::quit, {16, 5, 1}, std::nullopt},
};
// clang-format on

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

INSTANTIATE_TEST_SUITE_P(EveryHandler, ButtonLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
