#include "shell/opening_texts.h"

#include <gtest/gtest.h>

#include "languages.h"
#include "platform/drawing/fonts.h"
#include "platform/kamenicky.h"

namespace {

using platform::kScriptFont;
using platform::kSmallFont;
using platform::stroked_text_width;

// Typed one letter a cell, with a click each, in every language.
TEST(OpeningTexts, TitleLinesFillTheirTwentySixCells) {
    for (const std::string_view language : every_language()) {
        EXPECT_EQ(shown_in(language, shell::kTitleLine1).size(), 26u) << language;
        const std::string_view second = shown_in(language, shell::kTitleLine2);
        ASSERT_EQ(second.size(), 26u) << language;
        EXPECT_EQ(second.front(), ' ');
        EXPECT_EQ(second.back(), ' ');
    }
}

// Left-justified texts end before what stands to their right; centred ones stay inside their box; in
// every language.
TEST(OpeningTexts, EveryTextFitsItsBox) {
    for (const std::string_view language : every_language()) {
        auto width = [&](int font, int size, std::string_view kamenicky) {
            return stroked_text_width(font, size, shown_in(language, kamenicky));
        };
        auto utf8 = [&](std::string_view kamenicky) {
            return platform::kamenicky_to_utf8(shown_in(language, kamenicky));
        };
        EXPECT_LE(100 + width(kScriptFont, 0, shell::kEdition), 410) << utf8(shell::kEdition);
        EXPECT_LE(420 + width(kScriptFont, 0, shell::kVersion), 560) << utf8(shell::kVersion);
        for (const shell::CreditRow& row : shell::kCredits) {
            EXPECT_LE(row.label_x + width(kSmallFont, 6, row.label), row.name_x - 8) << utf8(row.label);
            EXPECT_LE(row.name_x + width(kScriptFont, 0, row.name), 555) << utf8(row.name);
        }
        // The first six in the box (80, 260)-(560, 340), the rest on the panel (80, 40)-(560, 415).
        for (const shell::PlacedText& notice : shell::kNotices)
            EXPECT_LE(width(kSmallFont, 4, notice.text), 460) << utf8(notice.text);
        EXPECT_LE(width(kSmallFont, 4, shell::kKeyPrompt), 460) << utf8(shell::kKeyPrompt);
        // The story panel (15, 10)-(625, 470).
        for (const shell::StoryLine& line : shell::kStory)
            EXPECT_LE(width(kScriptFont, 0, line.text), 590) << utf8(line.text);
    }
}

}  // namespace
