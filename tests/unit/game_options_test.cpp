/*
 * Checks how start-up parameters become a colour number and a set of switches, and how a position
 * is written to and read back from a move log line. The tests share no state, and the log test
 * runs each row in both directions.
 */
#include <gtest/gtest.h>

#include "route/move_log.h"
#include "shell/options.h"

using shell::parse_game_options;

TEST(GameOptions, ColoursFollowTheTableOrderNotTheCommandLine) {
    struct Case {
        std::vector<std::string> params;
        int colour;
    };
    // Swapping "/SF" and "/Z" gives 13 both ways, and "/SC" wins over "/MONO" and "/H" although it
    // comes first. With no colour switch the result is 1.
    const Case cases[] = {
        {{}, 1},
        {{"/MONO"}, 0},
        {{"/Z"}, 2},
        {{"/MZ"}, 3},
        {{"/C"}, 4},
        {{"/F"}, 5},
        {{"/H"}, 6},
        {{"/SM"}, 9},
        {{"/SC"}, 12},
        {{"/SF"}, 13},
        {{"/SF", "/Z"}, 13},
        {{"/Z", "/SF"}, 13},
        {{"/SC", "/MONO", "/H"}, 12},
        {{"/mono"}, 1},                      // upper case only
        {{"/B", "/M", "/S", "x", "/Z"}, 1},  // a fifth parameter is not looked at
        {{"/Zx"}, 1},
        {{"Z"}, 1},  // whole parameters only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_game_options(c.params).colour, c.colour) << (c.params.empty() ? "" : c.params[0]);
    }
}

TEST(GameOptions, SwitchesAmongTheFirstFourParameters) {
    const auto o = parse_game_options({"x", "/S", "/B", "/M"});
    EXPECT_TRUE(o.mouse);
    EXPECT_TRUE(o.skip_opening);
    EXPECT_TRUE(o.screen_saver);
    const auto late = parse_game_options({"a", "b", "c", "d", "/M"});
    EXPECT_FALSE(late.mouse);
    EXPECT_FALSE(parse_game_options({"/m", "/b", "/s"}).mouse);
}

TEST(MoveLog, LinesAreSixCharactersAndCrLf) {
    struct Case {
        int x, y, z;
        const char* bytes;
    };
    // Coordinates fill two places each with nothing between them, so 3, 12, 0 becomes " 312 0" and
    // can only be split by column.
    for (const Case c :
         {Case{16, 5, 1, "16 5 1\r\n"}, Case{3, 12, 0, " 312 0\r\n"}, Case{9, 10, 1, " 910 1\r\n"},
          Case{5, 7, 1, " 5 7 1\r\n"}, Case{24, 13, 0, "2413 0\r\n"}}) {
        EXPECT_EQ(route::log_line(c.x, c.y, c.z), c.bytes);
        const auto p = route::parse_log_line(std::string_view(c.bytes, 6));
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, c.z);
    }
}
