// Every long option that takes a number or a date, at both ends of its range and one step outside:
// the programs start with the ends and refuse the steps outside with their one-line error and exit 2.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

struct Case {
    const char* option;
    bool accepted;
};

// The ranges the usage and the README give; the clock's years are those a DOS date holds, 1980 to 2999.
// clang-format off
constexpr Case kGameCases[] = {
    {"--scale=1", true}, {"--scale=16", true}, {"--scale=0", false}, {"--scale=17", false},
    {"--scale=-1", false}, {"--scale=", false}, {"--scale=2x", false},
    {"--speech-rate=80", true}, {"--speech-rate=450", true},
    {"--speech-rate=79", false}, {"--speech-rate=451", false},
    {"--speech-pitch=0", true}, {"--speech-pitch=99", true},
    {"--speech-pitch=-1", false}, {"--speech-pitch=100", false},
    {"--speech-volume=0", true}, {"--speech-volume=100", true},
    {"--speech-volume=-1", false}, {"--speech-volume=101", false},
    {"--clock=1980-01-01T00:00:00", true}, {"--clock=2999-12-31T23:59:59.99", true},
    {"--clock=1979-12-31T23:59:59", false}, {"--clock=3000-01-01T00:00:00", false},
    {"--clock=1993-12-31T24:00:00", false}, {"--clock=1993-12-31T23:60:00", false},
    {"--clock=1993-12-31T23:59:60", false}, {"--clock=1993-12-31T23:59:59.100", false},
    {"--clock=1993-13-01T10:00:00", false}, {"--clock=1993-00-01T10:00:00", false},
    {"--clock=1993-12-32T10:00:00", false}, {"--clock=1993-12-00T10:00:00", false},
    {"--clock=1996-02-29T10:00:00", true}, {"--clock=1993-02-29T10:00:00", false},
    {"--clock=2000-02-29T10:00:00", true}, {"--clock=2100-02-29T10:00:00", false},
    {"--clock=1993-04-30T10:00:00", true}, {"--clock=1993-04-31T10:00:00", false},
    {"--lang=cs", true}, {"--lang=en", true}, {"--lang=xx", false}, {"--lang=", false},
};
constexpr Case kViewerCases[] = {
    {"--scale=1", true}, {"--scale=16", true}, {"--scale=0", false}, {"--scale=17", false},
    {"--speech-rate=175", false},  // the game's alone
};
// clang-format on

void expect_range(const char* program, const Case& c) {
    SCOPED_TRACE(c.option);
    harness::Sandbox box;
    // Q at the intro: a started program leaves with exit code 1.
    const harness::Run r = box.run(program, "key q\n", {c.option});
    if (c.accepted) {
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.exit_code, 2);
        const std::string name = std::string(c.option).substr(0, std::string(c.option).find('='));
        EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
        EXPECT_FALSE(r.has("mode text")) << "started although refused";
    }
}

TEST(OptionRanges, TheGameTakesEachEndAndRefusesEachStepOutside) {
    for (const Case& c : kGameCases) expect_range(KORVEL_BIN, c);
}

TEST(OptionRanges, TheViewerTakesEachEndAndRefusesEachStepOutside) {
    for (const Case& c : kViewerCases) expect_range(CITYMAP_BIN, c);
}

// The clock's ends are the days the date panel shows.
TEST(OptionRanges, TheClocksEndsAreTheDatesShown) {
    for (const auto& [clock, date] : {std::pair{"--clock=2999-12-31T10:00:00", "31.12.2999"},
                                      std::pair{"--clock=1980-01-01T00:00:00", "1.1.1980"},
                                      std::pair{"--clock=1996-02-29T10:00:00", "29.2.1996"}}) {
        harness::Sandbox box;
        const harness::Run r = box.run(KORVEL_BIN, "key Enter\n", {clock, "/B"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(r.has("text 590 45 font=2 size=4 colour=15 justify=1,1 \"" + std::string(date) + "\""))
            << clock;
    }
}

}  // namespace
