// A script that can no longer go on is reported at once, not after hours of the program's clock.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

TEST(ScriptStall, AClickWaitingBehindAPromptThatReadsOnlyKeysIsReportedAtOnce) {
    // The quit button's yes/no prompt blinks and tests the keyboard; the second click waits for a
    // mouse poll that never comes.
    const auto r = harness::korvel("key Enter\nclick 510 40\nclick 100 100\n", {"/M", "/B"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("script line 3: the run cannot go on"), std::string::npos) << r.err;
    EXPECT_LT(r.transcript.size(), 1000u);  // the prompt blinked a few times, not 100 000
    ASSERT_FALSE(r.transcript.empty());
    EXPECT_EQ(r.transcript.back(), "exit 2");
    // Answered by a key, the same prompt goes on as the script says.
    const auto answered = harness::korvel("key Enter\nclick 510 40\nkey N\nclick 570 400\n", {"/M", "/B"});
    EXPECT_EQ(answered.exit_code, 0) << answered.err;
}
