// The rasteriser's exact pixels, pinned: large tables of lines, circles, arcs, bars and texts (every
// octant, thin and thick, solid and dotted, every kind of angle range, clipping at each edge) are drawn and
// the screen's checksum compared with the one the reference rasteriser gave. A faster algorithm must
// land on the same pixels; the failing group and its new checksum are printed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing/fonts.h"
#include "platform/drawing/graphics.h"
#include "platform/kamenicky.h"

using platform::Framebuffer;
using platform::Graphics;
using platform::LineStyle;
using namespace platform::literals;

namespace {

// Both a pixel's value and its place in fb.px count, so two swapped pixels of different colours
// change the result. The unsigned 64-bit product wraps on overflow, which the hash relies on.
// Altering a constant here invalidates all the pinned values below.
std::uint64_t checksum(const Framebuffer& fb) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (std::uint8_t p : fb.px) h = (h ^ p) * 1099511628211ull;
    return h;
}

struct Style {
    LineStyle style;
    int width;
};
// Group::style indexes this table: 0 thin solid, 1 thin dotted, 2 thick solid, 3 thick dotted.
// Reordering the rows would draw groups in a style their checksums were not taken with; add new
// ones at the end.
constexpr Style kStyles[] = {{LineStyle::solid, platform::kNormalWidth},
                             {LineStyle::dotted, platform::kNormalWidth},
                             {LineStyle::solid, platform::kThickWidth},
                             {LineStyle::dotted, platform::kThickWidth}};

// Fans of lines out of a few centres to every point of a ring of squares: every octant and slope.
void line_fans(Graphics& g) {
    int colour = 1;
    for (auto [cx, cy] : {std::pair{320, 240}, {101, 77}, {500, 400}})
        for (int r : {1, 2, 7, 40, 150})
            for (int i = -r; i <= r; i += r > 20 ? 3 : 1)
                for (auto [dx, dy] : {std::pair{i, -r}, {r, i}, {-i, r}, {-r, -i}}) {
                    // The colour steps before each line, so the first is drawn in 2 and 15 is
                    // followed by 1. Colour 0 never comes up, and neighbouring lines differ, so
                    // the drawing order shows where they cross.
                    g.set_colour(colour = colour % 15 + 1);
                    // The four offsets lie one on each side of the square. With r = 2 and i = -2
                    // they are (-2,-2), (2,-2), (2,2) and (-2,2), its corners. Rings of 40 and 150
                    // take every third i.
                    g.line(cx, cy, cx + dx, cy + dy);
                }
}

// Lines that leave the screen, cross it whole, or lie entirely outside, at every edge and corner.
void clipped_lines(Graphics& g) {
    int colour = 1;
    // The values close in on the borders of a 640 by 480 screen: 0 and 639 are the outermost
    // columns that show, -1 and 640 the first that don't.
    const int xs[] = {-300, -2, -1, 0, 1, 200, 638, 639, 640, 641, 900};
    const int ys[] = {-200, -2, -1, 0, 1, 150, 478, 479, 480, 481, 700};
    for (int x1 : xs)
        for (int y1 : ys)
            for (auto [x2, y2] :
                 {std::pair{320, 240}, {0, 479}, {639, 0}, {-5, 300}, {700, 10}, {x1 + 3, y1 - 9}}) {
                g.set_colour(colour = colour % 15 + 1);
                // The end point tied to the start gives a short steep line: (638, 480) to (641,
                // 471) cuts the bottom right corner.
                g.line(x1, y1, x2, y2);
            }
}

void circles(Graphics& g) {
    int colour = 1;
    for (int r = 0; r <= 64; ++r) {
        g.set_colour(colour = colour % 15 + 1);
        // Eight circles to a row: r = 9 lands in column 1, row 1, at (115, 90). The larger ones
        // overlap their neighbours, so a later circle must overdraw an earlier one.
        g.circle(40 + (r % 8) * 75, 40 + (r / 8) * 50, r);
    }
    for (auto [cx, cy] : {std::pair{0, 0}, {639, 479}, {-20, 240}, {320, 490}, {660, 100}, {320, -30}}) {
        g.set_colour(colour = colour % 15 + 1);
        for (int r : {1, 5, 25, 90, 300}) g.circle(cx, cy, r);
    }
    // The screen's corners are 400 from this centre, so an outline of radius 700 runs wholly
    // outside.
    g.circle(320, 240, 700);
}

void arcs(Graphics& g) {
    // Besides plain ranges there are empty ones (45 to 45), ones whose end is below the start (300
    // to 30), negative angles and angles beyond 360.
    static constexpr std::pair<int, int> kRanges[] = {
        {0, 90},   {90, 180},  {180, 270}, {270, 360}, {0, 180},   {180, 360}, {0, 360},   {0, 0},
        {45, 45},  {44, 46},   {1, 89},    {22, 23},   {10, 350},  {300, 30},  {359, 360}, {360, 360},
        {0, 1},    {89, 91},   {135, 225}, {200, 340}, {-90, 90},  {270, 450}, {350, 370}, {400, 500},
        {-30, -1}, {30, 1000}, {12, 13},   {67, 68},   {100, 101}, {181, 182}, {269, 271}, {314, 316}};
    int colour = 1;
    int cell = 0;
    for (auto [start, end] : kRanges) {
        const int cx = 40 + (cell % 8) * 80;
        const int cy = 60 + (cell / 8) * 120;
        ++cell;
        for (int r : {0, 1, 2, 3, 4, 6, 10, 17, 30, 38, 55, 120, 251}) {
            g.set_colour(colour = colour % 15 + 1);
            g.arc(cx, cy, start, end, r);
        }
    }
    g.set_colour(14);
    // Three degrees drawn, four skipped, with the radius moving between 200 and 222: a = 21 gives
    // 221, a = 28 gives 205.
    for (int a = 0; a < 360; a += 7) g.arc(320, 240, a, a + 3, 200 + a % 23);
    g.arc(5, 470, 0, 90, 40);  // clipped
    g.arc(630, 5, 180, 300, 60);
}

void bars(Graphics& g) {
    const platform::FillPattern patterns[] = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
                                              {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
                                              {0xFF, 0, 0xF0, 0x0F, 0x01, 0x80, 0x33, 0xCC}};
    int n = 0;
    for (auto [x1, y1, x2, y2] : {std::array{10, 10, 100, 60},
                                  {99, 61, 13, 200},
                                  {-50, -50, 20, 30},
                                  {600, 400, 700, 500},
                                  {3, 300, 3, 300},
                                  {250, 5, 251, 470},
                                  {-9, 200, 650, 207},
                                  {700, 10, 800, 20},
                                  {300, 300, 301, 301},
                                  {7, 411, 633, 479}}) {
        ++n;
        g.set_bk_colour(n % 16);
        // n is already 1 for the first bar. Odd bars are solid in colour n; even ones take a
        // pattern, so n = 2 uses patterns[2] in colour 13 and n = 4 uses patterns[1] in colour 11.
        if (n % 2) g.set_fill_solid(n);
        else g.set_fill_pattern(patterns[n % 3], 15 - n);
        // Among the corners are a pair with left and right swapped (99 to 13), a single point (3,
        // 300) and a bar wholly past the right edge.
        g.bar(x1, y1, x2, y2);
    }
}

void texts(Graphics& g) {
    int colour = 1;
    int y = 20;
    for (int font : {platform::kDefaultFont, platform::kSmallFont, platform::kScriptFont})
        for (int size : {0, 1, 2, 4}) {
            g.set_colour(colour = colour % 15 + 1);
            g.set_text_style(font, 0, size);
            // Starting at x = -3 puts the beginning of the text across the left edge. The twelve
            // lines run from y = 20 down to 328.
            g.out_text_xy(-3, y, "Příliš žluťoučký kůň úpěl ďábelské ódy, QWERTY 0123456789"_k);
            y += 28;
        }
}

struct Group {
    const char* name;
    std::function<void(Graphics&)> draw;
    int style;  // index into kStyles
    std::uint64_t expected;
};

}  // namespace

TEST(RasteriserPixels, EveryGroupLandsOnItsPinnedPixels) {
    const Group groups[] = {
        {"line fans, thin solid", line_fans, 0, 0x15543950548c0f28ull},
        {"line fans, thin dotted", line_fans, 1, 0xb9db3ff08cb2d918ull},
        {"line fans, thick solid", line_fans, 2, 0x1beb92f75b2b78caull},
        {"line fans, thick dotted", line_fans, 3, 0xb09505bc33dd98caull},
        {"clipped lines, thin solid", clipped_lines, 0, 0xd5c4bc3e4b0feebcull},
        {"clipped lines, thin dotted", clipped_lines, 1, 0x2574d5a08f031683ull},
        {"clipped lines, thick solid", clipped_lines, 2, 0x51ef5991f1d5e62ull},
        {"clipped lines, thick dotted", clipped_lines, 3, 0xdcde87165cba8cb6ull},
        {"circles, thin", circles, 0, 0x9032d634a2b4b0deull},
        {"circles, thick", circles, 2, 0x2cc1aece1a32800aull},
        {"arcs, thin", arcs, 0, 0x3fde67d106aed823ull},
        {"arcs, thick dotted", arcs, 3, 0x52053d2a2239c50ull},
        {"bars", bars, 0, 0xf2f7a06e8b02871ull},
        {"texts", texts, 2, 0x54bff56fc8f3797dull},
    };
    for (const Group& group : groups) {
        // A new framebuffer for each group keeps its checksum independent of the groups before it.
        Framebuffer fb;
        Graphics g(fb);
        // The drawing functions never set a line style themselves, so it has to be set before they
        // run.
        g.set_line_style(kStyles[group.style].style, kStyles[group.style].width);
        group.draw(g);
        // Hex output drops leading zeros, which is why some pinned values have 15 digits. EXPECT
        // lets the remaining groups run after a mismatch.
        EXPECT_EQ(checksum(fb), group.expected) << group.name << ": 0x" << std::hex << checksum(fb) << "ull";
        EXPECT_NE(fb.generation, 0u) << group.name << " drew without telling the presentation";
    }
}
