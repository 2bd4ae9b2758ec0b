// The panel, bevelled box and buttons, checked pixel by pixel at their rings and edges.
#include <gtest/gtest.h>

#include "platform/drawing/graphics.h"
#include "screen/widgets.h"

namespace {

// fb is declared before g because members are initialised in that order and g is built on fb.
// Whatever is drawn through g is then read back from fb by the tests.
struct Canvas {
    platform::Framebuffer fb;
    platform::Graphics g{fb};
};

}  // namespace

TEST(Widgets, PanelShowsARidgeWithRingsOnBothSides) {
    Canvas c;
    c.g.set_bk_colour(6);
    c.g.clear_device();
    screen::panel(c.g, 100, 100, 300, 200, 9);
    // top edge at x = 200: outside rows 97..99, the ridge on 100, inside rows 101..103, then the fill
    const int expected[] = {0, 8, 7, 15, 7, 8, 0, 9, 9};
    // The array starts three pixels outside the ridge: index 3, the 15, falls on row 100, and on
    // column 90 in the loop for the left edge.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(c.fb.at(200, 97 + i), expected[i]) << "row " << 97 + i;
    // left edge at y = 150 runs on column x1 - 10
    for (int i = 0; i < 9; ++i) EXPECT_EQ(c.fb.at(87 + i, 150), expected[i]) << "column " << 87 + i;
    EXPECT_EQ(c.fb.at(200, 150), 9);
    EXPECT_EQ(c.fb.at(200, 96), 6);  // nothing beyond the outer ring
    // The background colour was 6 before the call, so panel leaves it changed to 0 for its caller.
    EXPECT_EQ(c.g.bk_colour(), 0);
}

TEST(Widgets, ButtonShowsItsRimWithTheDarkerRingsOutsideOnly) {
    Canvas c;
    const screen::ButtonColours released{1, 11, 15, 15};
    screen::text_button(c.g, 365, 100, 420, 125, released, 5, 2, 0, 0, "Nahoru");
    const int expected[] = {0, 8, 7, 15, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.fb.at(370, 97 + i), expected[i]) << "row " << 97 + i;
    // Read from the outside inwards, row 128 down to 124, so the same array serves the mirrored
    // bottom edge.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.fb.at(370, 128 - i), expected[i]) << "row " << 128 - i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.fb.at(352 + i, 112), expected[i]) << "column " << 352 + i;
    EXPECT_EQ(c.fb.at(351, 112), 0);
}

TEST(Widgets, PressedThenReleasedChangesOnlyFillAndLabel) {
    Canvas before, after;
    const screen::ButtonColours released{1, 11, 15, 15};
    const screen::ButtonColours pressed{11, 1, 15, 15};
    screen::text_button(before.g, 365, 100, 420, 125, released, 5, 2, 0, 0, "Nahoru");
    screen::text_button(after.g, 365, 100, 420, 125, pressed, 5, 2, 0, 0, "Nahoru");
    screen::text_button(after.g, 365, 100, 420, 125, released, 5, 2, 0, 0, "Nahoru");
    // The whole buffers are compared, so a pixel of the pressed label left standing after the
    // release fails here.
    EXPECT_EQ(before.fb.px, after.fb.px);
    // and the pressed face differs only inside the rim
    Canvas down;
    screen::text_button(down.g, 365, 100, 420, 125, pressed, 5, 2, 0, 0, "Nahoru");
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (down.fb.at(x, y) != before.fb.at(x, y)) {
                // The rim runs on columns 355 and 430 and rows 100 and 125. Strict comparisons
                // therefore keep a changed rim pixel from passing.
                ASSERT_TRUE(x > 355 && x < 430 && y > 100 && y < 125) << x << "," << y;
            }
}

TEST(Widgets, BevelledBoxEdgesTakeTheColourPlusEight) {
    struct Case {
        int colour, light;
    };
    // The sum wraps at 16: 9 + 8 = 17 gives 1, and 17 + 8 = 25 gives 9. Background 6 differs from
    // the edge colours, so an undrawn edge shows up.
    for (const Case k : {Case{9, 1}, Case{0, 8}, Case{1, 9}, Case{17, 9}}) {
        Canvas c;
        c.g.set_bk_colour(6);
        c.g.clear_device();
        screen::bevelled_box(c.g, 290, 100, 340, 130, k.colour);
        for (int d : {1, 2}) {
            EXPECT_EQ(c.fb.at(315, 100 - d), k.light) << k.colour;  // top
            EXPECT_EQ(c.fb.at(290 - d, 115), k.light);              // left
            EXPECT_EQ(c.fb.at(315, 130 + d), 0);                    // bottom
            EXPECT_EQ(c.fb.at(340 + d, 115), 0);                    // right
        }
        EXPECT_EQ(c.fb.at(315, 115), k.colour & 15);
        EXPECT_EQ(c.fb.at(315, 97), 6);
    }
}
