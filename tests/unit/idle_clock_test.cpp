/*
 * Checks the idle test that compares two times of day, and the texts made from a time or a date.
 * idle_elapsed() takes the current time first and the reference second; it is tried on a table of
 * pairs, then on each second of a whole day. The dates in SaverTexts expect the Czech form without
 * choosing a language, while DateText switches the language for each case and has to put Czech
 * back at the end.
 */
#include "shell/idle_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"
#include "screen/date_form.h"

namespace {

using platform::TimeOfDay;

struct IdleCase {
    const char* what;
    TimeOfDay reference, now;
    bool elapsed;
};

// Only whole seconds count, and a change of minute or hour adds 60 once, however long the gap.
// From 10:05:50 to 10:07:21 gives 21 + 60 - 50 = 31 and fires; 10:09:20 gives 30 and does not.
// Hundredths play no part, so 20.99 s still counts as 20.
const IdleCase kIdleCases[] = {
    {"31 s on, into the next minute", {10, 5, 50, 0}, {10, 6, 21, 0}, true},
    {"30 s on is not yet idle", {10, 5, 50, 0}, {10, 6, 20, 99}, false},
    {"within one minute", {10, 5, 10, 0}, {10, 5, 41, 0}, true},
    {"within one minute, 30 s", {10, 5, 10, 0}, {10, 5, 40, 0}, false},
    {"across the hour", {10, 59, 50, 0}, {11, 0, 21, 0}, true},
    {"across the hour, 30 s", {10, 59, 50, 0}, {11, 0, 20, 0}, false},
    {"a dialog closed over a minute later", {10, 5, 50, 0}, {10, 7, 0, 0}, false},
    {"then 21 s into that minute", {10, 5, 50, 0}, {10, 7, 21, 0}, true},
    {"only one carry of 60 s per check", {10, 5, 50, 0}, {10, 9, 20, 0}, false},
    {"the reference itself", {10, 5, 50, 0}, {10, 5, 50, 0}, false},
    {"just before midnight", {23, 59, 50, 0}, {23, 59, 59, 99}, false},
    {"after midnight", {23, 59, 50, 0}, {0, 0, 21, 0}, false},
    {"long after midnight", {23, 59, 50, 0}, {0, 1, 59, 0}, false},
    {"an hour after midnight", {23, 59, 50, 0}, {1, 30, 59, 0}, false},
};

TEST(IdleCheck, FiresOnlyPastThirtySecondsCountedWithOneCarry) {
    for (const IdleCase& c : kIdleCases)
        EXPECT_EQ(shell::idle_elapsed(c.now, c.reference), c.elapsed) << c.what;
}

// The reference leaves only 9 s of its own day, and any earlier time of day belongs to the next
// one, so none of the 86,400 seconds may fire.
TEST(IdleCheck, AReferenceBeforeMidnightNeverFiresInTheNextDay) {
    const TimeOfDay reference{23, 59, 50, 0};
    for (unsigned h = 0; h < 24; ++h)
        for (unsigned min = 0; min < 60; ++min)
            for (unsigned s = 0; s < 60; ++s)
                ASSERT_FALSE(shell::idle_elapsed({h, min, s, 0}, reference)) << h << ":" << min << ":" << s;
}

TEST(SaverTexts, NumbersAreRightAlignedInTwoPlacesWithASpace) {
    EXPECT_EQ(shell::time_text({9, 5, 3, 40}).view(), " 9: 5: 3");
    EXPECT_EQ(shell::time_text({10, 6, 21, 0}).view(), "10: 6:21");
    EXPECT_EQ(shell::time_text({0, 0, 0, 0}).view(), " 0: 0: 0");
    // Hundredths are dropped, not rounded up into the next second.
    EXPECT_EQ(shell::time_text({23, 59, 59, 99}).view(), "23:59:59");
    EXPECT_EQ(shell::date_text({1993, 3, 5, 5}).view(), " 5. 3.1993");
    EXPECT_EQ(shell::date_text({1993, 12, 21, 2}).view(), "21.12.1993");
    EXPECT_EQ(shell::date_text({2024, 10, 1, 2}).view(), " 1.10.2024");
}

}  // namespace

// The date in the language's form: the Czech day first with full stops, the English month first with
// slashes; padded for the saver, shortest for the date panel.
TEST(DateText, InTheLanguagesForm) {
    struct Case {
        const char* lang;
        platform::Date date;
        const char* saver;
        const char* panel;
    };
    for (const Case& c : {Case{"cs", {1993, 3, 5, 5}, " 5. 3.1993", "5.3.1993"},
                          Case{"cs", {1993, 12, 21, 2}, "21.12.1993", "21.12.1993"},
                          Case{"en", {1993, 3, 5, 5}, " 3/ 5/1993", "3/5/1993"},
                          Case{"en", {1993, 12, 21, 2}, "12/21/1993", "12/21/1993"},
                          Case{"en", {2024, 10, 1, 2}, "10/ 1/2024", "10/1/2024"}}) {
        ASSERT_TRUE(platform::set_language(c.lang));
        EXPECT_EQ(shell::date_text(c.date).view(), c.saver) << c.lang;
        EXPECT_EQ(screen::date_in_language(c.date, false), c.panel) << c.lang;
    }
    // The language outlives the test, and other tests expect Czech texts without setting it.
    platform::set_language("cs");
}
