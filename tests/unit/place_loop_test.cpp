// The place loop's dispatch on a headless machine: gates read in every pass, the plain/extended split.
#include "shell/place_loop.h"
#include "items_fixture.h"
#include "shell/handler_table.h"
#include "world/place_table.h"

namespace {

class PlaceLoop : public items_test::ItemsFixture {
protected:
    const world::Place& place(int x, int y, int z) { return *world::find_place(x, y, z); }
};

}  // namespace

TEST_F(PlaceLoop, GatesAreReadInEveryPassNotOnArrival) {
    start("key Down\nkey Down\n", {16, 7, 1});
    const world::Place& here = place(16, 7, 1);
    world().littering_arrest = true;
    shell::place_loop_pass(*game, here);  // the first Down: south is gated off
    EXPECT_FALSE(game->state.leave_place);
    EXPECT_EQ(game->state.position, (game::Position{16, 7, 1}));
    world().littering_arrest = false;  // the gate opens while the player stays
    shell::place_loop_pass(*game, here);
    EXPECT_TRUE(game->state.leave_place);
    EXPECT_EQ(game->state.position, (game::Position{16, 8, 1}));
}

TEST_F(PlaceLoop, PlainCapitalsNeverActAsArrowsOrFunctionKeys) {
    // H is the Up arrow's scan code, P the Down arrow's, D F10's: as plain keys they reach the letter
    // list only (P is drop, D is down where offered, H nothing).
    start("key H\nkey D\nkey Up\n");
    const world::Place& start_place = place(16, 5, 1);
    shell::place_loop_pass(*game, start_place);
    shell::place_loop_pass(*game, start_place);
    EXPECT_FALSE(game->state.leave_place);
    EXPECT_EQ(game->state.position, (game::Position{16, 5, 1}));
    shell::place_loop_pass(*game, start_place);  // both were read: the next key is the arrow
    EXPECT_EQ(game->state.position, (game::Position{16, 4, 1}));
}

TEST_F(PlaceLoop, AnArrowKeyReachesTheArrowListByItsScanCode) {
    start("key Up\n");
    shell::place_loop_pass(*game, place(16, 5, 1));
    EXPECT_EQ(game->state.position, (game::Position{16, 4, 1}));
}

// The handler table's moves as the player knows them: one cell in the arrow's direction, or the other
// level; the stay variants and every other handler leave the position as it is.
TEST(HandlerTable, WhereEachHandlerLeavesThePlayer) {
    using world::Handler;
    constexpr game::Position kFrom{22, 10, 1};
    const struct {
        Handler handler;
        game::Position to;
    } kCases[] = {
        {Handler::north, {22, 9, 1}}, {Handler::south, {22, 11, 1}}, {Handler::west, {21, 10, 1}},
        {Handler::east, {23, 10, 1}}, {Handler::north_stay, kFrom},  {Handler::east_stay, kFrom},
        {Handler::down, {22, 10, 0}}, {Handler::take, kFrom},        {Handler::load, kFrom},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(shell::destination(c.handler, kFrom), c.to) << static_cast<int>(c.handler);
    EXPECT_EQ(shell::destination(Handler::up, {22, 10, 0}), kFrom);
    EXPECT_EQ(shell::destination(Handler::up, kFrom), kFrom);  // up from the street stays on it
}

TEST_F(PlaceLoop, OnlyThePlacesThatListItemsShowThem) {
    int quiet = 0;
    for (const world::Place& p : world::place_table()) {
        start("", {p.x, p.y, p.z});
        it().set_lies_at(items::Item::can, p.x, p.y, p.z, true);
        shell::run_place(*game, p);  // draws the place, then the place loop finds the script over
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
        EXPECT_EQ(has("\"Vidíš tyto věci:\""), p.lists_items) << where;
        EXPECT_EQ(has("\"plechovku,\""), p.lists_items) << where;
        quiet += !p.lists_items;
    }
    EXPECT_EQ(quiet, 11);
}
