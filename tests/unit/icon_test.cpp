// The icon at the theme's sizes: the small ones drawn pixel for pixel in the palette's colours, with
// the letter and the derrick both there; the large ones with smooth (blended) edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/drawing/framebuffer.h"
#include "platform/drawing/icon.h"

namespace {

std::uint32_t argb(int colour) {
    const platform::Rgb c = platform::kVgaPalette[static_cast<std::size_t>(colour)];
    return 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

bool in_palette(std::uint32_t p) {
    for (int c = 0; c < 16; ++c)
        if (argb(c) == p) return true;
    return false;
}

}  // namespace

TEST(Icon, SmallSizesAreDrawnForTheirGridWithALetterAndADerrick) {
    for (int size : {16, 32}) {
        const std::vector<std::uint32_t> px = platform::icon_pixels(size);
        ASSERT_EQ(px.size(), static_cast<std::size_t>(size * size));
        EXPECT_TRUE(std::all_of(px.begin(), px.end(), in_palette)) << size << ": a blended pixel";
        int letter = 0, derrick = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::uint32_t p = px[static_cast<std::size_t>(y * size + x)];
                if (p == argb(14) && x < size / 2) ++letter;
                if (p == argb(7) && x >= size / 2) ++derrick;
            }
        // The K's stem alone is 2 grid pixels wide and 9 tall; the derrick's legs at least 8 each.
        EXPECT_GE(letter, 2 * 9 * (size / 16) * (size / 16)) << size;
        EXPECT_GE(derrick, 2 * 8 * (size / 16)) << size;
    }
}

TEST(Icon, LargeSizesHaveSmoothEdges) {
    for (int size : {48, 64, 128, 256}) {
        const std::vector<std::uint32_t> px = platform::icon_pixels(size);
        const auto blended =
            std::count_if(px.begin(), px.end(), [](std::uint32_t p) { return !in_palette(p); });
        EXPECT_GT(blended, size) << size << ": edges without blended pixels";
    }
}
