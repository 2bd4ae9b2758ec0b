// The screen as the player sees it, composed row by row (the window converts one row at a time into its
// surface; shots take the whole image): the text console's cells, 8×16 pixels with every font row
// twice and black below the 25th row, and the graphics screen with the pointer laid over it, clipped at
// the screen's edges.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine/screen_image.h"
#include "platform/printing/printer.h"

namespace {

using platform::kScreenWidth;

struct Pixel {
    int x, y, colour;
};

std::unique_ptr<platform::Machine> make_machine() {
    return std::make_unique<platform::Machine>(
        std::make_unique<platform::HeadlessBackend>(platform::Script{}, platform::WallClock{},
                                                    platform::Adapter::vga),
        nullptr, platform::Transcript{});
}

void expect_pixels(const platform::ScreenImage& image, const std::vector<Pixel>& pixels, const char* name) {
    for (const Pixel& p : pixels)
        EXPECT_EQ(image[p.y * kScreenWidth + p.x], p.colour) << name << " at " << p.x << "," << p.y;
}

}  // namespace

TEST(ScreenImage, TheConsoleShowsEachCellAsEightBySixteenPixels) {
    auto m = make_machine();
    platform::TextConsole& console = m->console();
    console.set_colour(14);
    console.write_line("!#");  // the first row
    console.set_colour(3);
    console.write(" %");  // the second row: a space, then a letter in its own colour
    platform::ScreenImage image{};
    image.fill(9);  // what the image held before: nothing of it may stay
    platform::compose_screen(*m, image);
    // Cell (row, column) of code `code` in `colour`: the font's 8×8 rows, each shown twice.
    struct Cell {
        int row, column;
        std::uint8_t code;
        int colour;
    };
    const Cell cells[] = {{0, 0, '!', 14}, {0, 1, '#', 14}, {1, 1, '%', 3}};
    std::vector<int> expected(image.size(), 0);
    for (const Cell& c : cells)
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b)
                if (platform::font8x8_glyph(c.code)[r] & (0x80 >> b))
                    for (int twice = 0; twice < 2; ++twice)
                        expected[(c.row * 16 + r * 2 + twice) * kScreenWidth + c.column * 8 + b] = c.colour;
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            ASSERT_EQ(image[y * kScreenWidth + x], expected[y * kScreenWidth + x]) << x << "," << y;
    // By hand, that '#' has its bar across rows 4 and 5 of its cell, and '!' its dot on rows 12 and 13.
    EXPECT_EQ(image[4 * kScreenWidth + 9], 14);
    EXPECT_EQ(image[5 * kScreenWidth + 13], 14);
    EXPECT_EQ(image[13 * kScreenWidth + 3], 14);
    EXPECT_EQ(image[10 * kScreenWidth + 3], 0);
}

TEST(ScreenImage, ThePointerIsLaidOverTheGraphicsScreenAndClippedAtItsEdges) {
    struct Case {
        const char* name;
        int x, y, hot_x, hot_y;
        std::vector<Pixel> pixels;
    };
    // The pointer: every screen-mask bit 0 (its 16×16 square black), the pointer mask's first row one
    // pixel at the left and its last row whole (white); the screen around it colour 1.
    const std::vector<Case> cases = {
        {"inside",
         100,
         50,
         0,
         0,
         {{100, 50, 15},
          {101, 50, 0},
          {115, 50, 0},
          {116, 50, 1},
          {99, 50, 1},
          {100, 51, 0},
          {115, 64, 0},
          {100, 65, 15},
          {115, 65, 15},
          {116, 65, 1},
          {100, 66, 1},
          {100, 49, 1}}},
        {"hot spot",
         100,
         50,
         2,
         3,
         {{98, 47, 15}, {99, 47, 0}, {97, 47, 1}, {98, 62, 15}, {113, 62, 15}, {114, 62, 1}, {98, 63, 1}}},
        {"bottom right, clipped",
         630,
         470,
         0,
         0,
         {{630, 470, 15},
          {631, 470, 0},
          {639, 470, 0},
          {629, 470, 1},
          {639, 479, 0},
          {0, 471, 1},
          {5, 471, 1},
          {0, 0, 1}}},
        {"top left, clipped",
         0,
         0,
         4,
         4,
         {{0, 0, 0},
          {11, 0, 0},
          {12, 0, 1},
          {0, 11, 15},
          {11, 11, 15},
          {12, 11, 1},
          {0, 12, 1},
          {639, 0, 1},
          {639, 479, 1}}},
    };
    for (const Case& c : cases) {
        auto m = make_machine();
        ASSERT_TRUE(m->set_graphics_mode());
        m->gfx().set_fill_solid(1);
        m->gfx().bar(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
        platform::MouseDriver& mouse = m->mouse();
        mouse.started = true;
        mouse.visibility = 0;
        mouse.has_shape = true;
        mouse.masks = {};
        mouse.masks[16] = 0x8000;
        mouse.masks[31] = 0xFFFF;
        mouse.x = c.x;
        mouse.y = c.y;
        mouse.hot_x = c.hot_x;
        mouse.hot_y = c.hot_y;
        platform::ScreenImage image{};
        platform::compose_screen(*m, image);
        expect_pixels(image, c.pixels, c.name);
        mouse.visibility = -1;  // hidden: the screen alone
        platform::compose_screen(*m, image);
        expect_pixels(image, {{c.x, c.y, 1}}, c.name);
    }
}
