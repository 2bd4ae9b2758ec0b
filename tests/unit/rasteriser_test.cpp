/*
 * Draws single shapes on a blank 640 by 480 framebuffer and checks chosen pixels, pixel counts or
 * whole sets of lit pixels against worked-out coordinates. Each test makes its own Canvas, sets
 * colour, line style or fill through Graphics, draws, and then reads the framebuffer directly or
 * through lit(). Settings stay in force until changed, so they have to come before the drawing
 * they are meant for. Untouched pixels are expected to read 0, which is why the shapes are drawn
 * in other colours.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/drawing/graphics.h"

using platform::Framebuffer;
using platform::Graphics;

namespace {

struct Canvas {
    // Must stay declared before g: members are initialised in declaration order, and g is built on
    // fb.
    Framebuffer fb;
    Graphics g{fb};
    // Scans the whole screen and returns a set, so tests can count pixels, look one up or compare
    // two drawings whatever order they were drawn in. Asking for colour 0 would return the blank
    // background as well.
    std::set<std::pair<int, int>> lit(int colour) const {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (fb.at(x, y) == colour) out.insert({x, y});
        return out;
    }
};

}  // namespace

TEST(Rasteriser, LinesIncludeBothEndPoints) {
    struct Case {
        int x1, y1, x2, y2;
        std::size_t pixels;
    };
    // A line has one pixel for each step along its longer axis, plus one: from (30, 10) to (10,
    // 14) that is 20 + 1 = 21. This case also runs right to left, and the last one is a single
    // point.
    for (const Case c : {Case{10, 10, 20, 10, 11}, Case{10, 10, 10, 30, 21}, Case{5, 5, 15, 15, 11},
                         Case{30, 10, 10, 14, 21}, Case{7, 7, 7, 7, 1}}) {
        Canvas cv;
        cv.g.set_colour(15);
        cv.g.line(c.x1, c.y1, c.x2, c.y2);
        const auto px = cv.lit(15);
        EXPECT_EQ(px.size(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_TRUE(px.count({c.x1, c.y1}));
        EXPECT_TRUE(px.count({c.x2, c.y2}));
    }
}

TEST(Rasteriser, ThickLinesAreThreePixelsAcrossTheirDirection) {
    Canvas cv;
    cv.g.set_colour(7);
    cv.g.set_line_style(platform::LineStyle::solid, platform::kThickWidth);
    cv.g.line(100, 50, 120, 50);  // horizontal: rows 49..51
    cv.g.line(200, 60, 200, 80);  // vertical: columns 199..201
    // Sampled halfway along the line, so the shape of the thick ends is not pinned here.
    for (int y = 49; y <= 51; ++y) EXPECT_EQ(cv.fb.at(110, y), 7) << y;
    EXPECT_EQ(cv.fb.at(110, 48), 0);
    EXPECT_EQ(cv.fb.at(110, 52), 0);
    for (int x = 199; x <= 201; ++x) EXPECT_EQ(cv.fb.at(x, 70), 7) << x;
    EXPECT_EQ(cv.fb.at(198, 70), 0);
    EXPECT_EQ(cv.fb.at(202, 70), 0);
}

TEST(Rasteriser, DottedLinesGoTwoOnTwoOff) {
    Canvas cv;
    cv.g.set_colour(15);
    cv.g.set_line_style(platform::LineStyle::dotted, platform::kNormalWidth);
    cv.g.line(0, 0, 15, 0);
    // The pattern starts lit at the line's first pixel, and its gaps leave the screen untouched.
    const int expected[16] = {15, 15, 0, 0, 15, 15, 0, 0, 15, 15, 0, 0, 15, 15, 0, 0};
    for (int x = 0; x < 16; ++x) EXPECT_EQ(cv.fb.at(x, 0), expected[x]) << x;
}

TEST(Rasteriser, BarsFillInclusiveCornersWithoutOutline) {
    Canvas cv;
    cv.g.set_fill_solid(4);
    cv.g.bar(30, 20, 10, 5);  // corners in any order
    // Both corners count: columns 10 to 30 are 21, rows 5 to 20 are 16.
    EXPECT_EQ(cv.lit(4).size(), 21u * 16u);
    EXPECT_EQ(cv.fb.at(10, 5), 4);
    EXPECT_EQ(cv.fb.at(30, 20), 4);
    EXPECT_EQ(cv.fb.at(31, 20), 0);
}

TEST(Rasteriser, PatternFillsUseTheBackgroundColourForZeroBits) {
    Canvas cv;
    cv.g.set_bk_colour(2);
    cv.g.set_fill_pattern({0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00}, 15);
    cv.g.bar(0, 0, 15, 15);
    // patterns are aligned to the screen, most significant bit leftmost
    EXPECT_EQ(cv.fb.at(0, 0), 15);
    // 0xAA is 10101010 in binary, so column 0 is set and column 1 is clear.
    EXPECT_EQ(cv.fb.at(1, 0), 2);
    // The pattern repeats every 8 pixels: column 8 is column 0 again, and row 2 holds 0xAA.
    EXPECT_EQ(cv.fb.at(8, 2), 15);
    EXPECT_EQ(cv.fb.at(0, 1), 2);
}

TEST(Rasteriser, ColoursKeepTheirLowFourBits) {
    Canvas cv;
    cv.g.set_colour(17);
    // put_pixel takes its own colour, 31 & 15 = 15, while the line below uses the current one, 17
    // & 15 = 1.
    cv.g.put_pixel(3, 3, 31);
    cv.g.line(5, 5, 5, 5);
    EXPECT_EQ(cv.fb.at(3, 3), 15);
    EXPECT_EQ(cv.fb.at(5, 5), 1);
}

TEST(Rasteriser, CirclesAndArcs) {
    Canvas cv;
    cv.g.set_colour(15);
    cv.g.circle(100, 100, 10);
    for (auto [x, y] : {std::pair{110, 100}, {90, 100}, {100, 90}, {100, 110}}) EXPECT_EQ(cv.fb.at(x, y), 15);
    EXPECT_EQ(cv.fb.at(100, 100), 0);
    for (auto [x, y] : cv.lit(15)) {
        const int d2 = (x - 100) * (x - 100) + (y - 100) * (y - 100);
        // Allows squared distances from 79 to 121, that is, a radius between about 8.9 and 11.
        EXPECT_NEAR(d2, 100, 21) << x << "," << y;
    }
    // a quarter from 0° to 90° lies up and to the right (y grows down)
    Canvas q;
    q.g.set_colour(9);
    q.g.arc(50, 50, 0, 90, 10);
    for (auto [x, y] : q.lit(9)) {
        EXPECT_GE(x, 50);
        EXPECT_LE(y, 50);
    }
    // The two ends of the arc: 0° is to the right of the centre, 90° straight above it.
    EXPECT_EQ(q.fb.at(60, 50), 9);
    EXPECT_EQ(q.fb.at(50, 40), 9);
    // an arc that ends at 360° closes at the 0° point; radius 0 is the centre pixel
    Canvas r;
    r.g.set_colour(3);
    r.g.arc(50, 50, 270, 360, 5);
    r.g.arc(80, 80, 0, 90, 0);
    EXPECT_EQ(r.fb.at(55, 50), 3);
    // 270° points straight down, to (50, 50 + 5).
    EXPECT_EQ(r.fb.at(50, 55), 3);
    EXPECT_EQ(r.fb.at(80, 80), 3);
}

TEST(Rasteriser, ThickCirclesTakeTheWidthButNotThePattern) {
    Canvas cv;
    cv.g.set_colour(15);
    cv.g.set_line_style(platform::LineStyle::dotted, platform::kThickWidth);
    cv.g.circle(100, 100, 10);
    // The circle's rightmost pixel is at x = 110; a width of three adds one on each side.
    for (int x = 109; x <= 111; ++x) EXPECT_EQ(cv.fb.at(x, 100), 15) << x;
    Canvas solid;
    solid.g.set_colour(15);
    solid.g.set_line_style(platform::LineStyle::solid, platform::kThickWidth);
    solid.g.circle(100, 100, 10);
    EXPECT_EQ(cv.lit(15), solid.lit(15));
}

TEST(Rasteriser, ClearFillsWithTheBackgroundColour) {
    Canvas cv;
    cv.g.set_bk_colour(6);
    cv.g.clear_device();
    EXPECT_EQ(cv.lit(6).size(), 640u * 480u);
}

TEST(Rasteriser, BitmapTextIsPlacedByItsJustification) {
    // Every lit pixel of the text lies inside the 8-pixel cells its justification puts it in.
    struct Case {
        platform::HJustify h;
        platform::VJustify v;
        int left, top;
    };
    // "HW" is 16 pixels wide and 8 high, so around (100, 100) centring starts it at 100 - 8 = 92
    // and 100 - 4 = 96, and right and bottom at 100 - 16 = 84 and 100 - 8 = 92.
    for (const Case c : {Case{platform::HJustify::left, platform::VJustify::top, 100, 100},
                         Case{platform::HJustify::centre, platform::VJustify::centre, 92, 96},
                         Case{platform::HJustify::right, platform::VJustify::bottom, 84, 92}}) {
        Canvas cv;
        cv.g.set_text_style(0, 0, 1);
        cv.g.set_text_justify(c.h, c.v);
        cv.g.set_colour(15);
        cv.g.out_text_xy(100, 100, "HW");
        EXPECT_EQ(cv.g.text_width("HW"), 16);
        const auto px = cv.lit(15);
        // Without this, a text that drew nothing would pass, as the loop below would have no pixel
        // to check.
        ASSERT_FALSE(px.empty());
        for (auto [x, y] : px) {
            EXPECT_GE(x, c.left);
            EXPECT_LT(x, c.left + 16);
            EXPECT_GE(y, c.top);
            EXPECT_LT(y, c.top + 8);
        }
    }
}
