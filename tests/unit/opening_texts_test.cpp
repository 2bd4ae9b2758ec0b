#include "shell/opening_texts.h"

#include <gtest/gtest.h>

#include "platform/drawing/fonts.h"

namespace {

using platform::kScriptFont;
using platform::kSmallFont;
using platform::stroked_text_width;

TEST(OpeningTexts, TitleLinesFillTheirTwentySixCells) {
    EXPECT_EQ(shell::kTitleLine1.size(), 26u);
    ASSERT_EQ(shell::kTitleLine2.size(), 26u);
    EXPECT_EQ(shell::kTitleLine2.front(), ' ');
    EXPECT_EQ(shell::kTitleLine2.back(), ' ');
}

// Left-justified texts end before what stands to their right; centred ones stay inside their box.
TEST(OpeningTexts, EveryTextFitsItsBox) {
    EXPECT_LE(100 + stroked_text_width(kScriptFont, 0, shell::kEdition), 410);
    EXPECT_LE(420 + stroked_text_width(kScriptFont, 0, shell::kVersion), 560);
    for (const shell::CreditRow& row : shell::kCredits) {
        EXPECT_LE(row.label_x + stroked_text_width(kSmallFont, 6, row.label), row.name_x - 8)
            << platform::kamenicky_to_utf8(row.label);
        EXPECT_LE(row.name_x + stroked_text_width(kScriptFont, 0, row.name), 555)
            << platform::kamenicky_to_utf8(row.name);
    }
    // The first six in the box (80, 260)-(560, 340), the rest on the panel (80, 40)-(560, 415).
    for (const shell::PlacedText& notice : shell::kNotices)
        EXPECT_LE(stroked_text_width(kSmallFont, 4, notice.text), 460)
            << platform::kamenicky_to_utf8(notice.text);
    EXPECT_LE(stroked_text_width(kSmallFont, 4, shell::kKeyPrompt), 460);
    // The story panel (15, 10)-(625, 470).
    for (const shell::StoryLine& line : shell::kStory)
        EXPECT_LE(stroked_text_width(kScriptFont, 0, line.text), 590)
            << platform::kamenicky_to_utf8(line.text);
}

}  // namespace
