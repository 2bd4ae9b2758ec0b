#include "platform/drawing/icon.h"

#include <algorithm>
#include <memory>

#include "platform/drawing/fonts.h"
#include "platform/drawing/graphics.h"

namespace platform {

namespace {

// A blue square with a light frame, an oil derrick standing on brown ground and a yellow script K.
void draw_icon(Graphics& g) {
    constexpr int n = kIconDrawnSize - 1;
    g.set_fill_solid(1);
    g.bar(0, 0, n, n);
    g.set_fill_solid(6);
    g.bar(0, 104, n, n);
    g.set_line_style(LineStyle::solid, kNormalWidth);
    g.set_colour(8);  // the derrick: a tower of crossed struts
    for (int dx = 0; dx < 2; ++dx) {
        g.line(96 + dx, 22, 78 + dx, 104);
        g.line(98 + dx, 22, 116 + dx, 104);
    }
    for (int y = 40; y < 104; y += 16) {
        const int half = (y - 22) * 18 / 82;
        g.line(97 - half, y, 98 + half + 4, y + 16);
        g.line(98 + half, y, 97 - half - 4, y + 16);
    }
    g.set_colour(14);
    g.line(90, 22, 104, 22);
    g.set_text_style(kScriptFont, 0, 10);
    g.set_text_justify(HJustify::centre, VJustify::centre);
    for (int dy = -2; dy <= 2; ++dy)  // stroked text is thin: drawn a few times over for a bold letter
        for (int dx = -2; dx <= 2; ++dx) g.out_text_xy(46 + dx, 58 + dy, "K");
    g.set_colour(11);
    g.set_line_style(LineStyle::solid, kThickWidth);
    g.rectangle(1, 1, n - 1, n - 1);
}

}  // namespace

std::vector<std::uint32_t> icon_pixels(int size) {
    auto fb = std::make_unique<Framebuffer>();
    Graphics g(*fb);
    g.reset_state();
    draw_icon(g);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // the drawing's pixels under this one (at least the one its centre falls on)
            const int x0 = x * kIconDrawnSize / size, x1 = std::max(x0 + 1, (x + 1) * kIconDrawnSize / size);
            const int y0 = y * kIconDrawnSize / size, y1 = std::max(y0 + 1, (y + 1) * kIconDrawnSize / size);
            unsigned r = 0, gr = 0, b = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgb c = kVgaPalette[fb->at(sx, sy)];
                    r += c.r;
                    gr += c.g;
                    b += c.b;
                    ++count;
                }
            out[static_cast<std::size_t>(y) * size + x] =
                0xFF000000u | ((r / count) << 16) | ((gr / count) << 8) | (b / count);
        }
    return out;
}

}  // namespace platform
