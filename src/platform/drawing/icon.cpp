#include "platform/drawing/icon.h"

#include <algorithm>
#include <memory>

#include "platform/drawing/fonts.h"
#include "platform/drawing/graphics.h"

namespace platform {

namespace {

// The large icon is drawn on a 128-unit grid, kSupersample framebuffer pixels a unit, and averaged
// down to the size asked for: its slanted struts and the letter's curves get smooth edges.
constexpr int kUnits = kIconDrawnSize;
constexpr int kSupersample = 3;  // 384 pixels: as much as the framebuffer holds
constexpr int kDrawn = kUnits * kSupersample;

// A line `width` units thick, as a square brush moved along it.
void thick_line(Graphics& g, int x1, int y1, int x2, int y2, int width) {
    const int s = kSupersample, lo = -(width * s) / 2, hi = lo + width * s;
    for (int dy = lo; dy < hi; ++dy)
        for (int dx = lo; dx < hi; ++dx) g.line(x1 * s + dx, y1 * s + dy, x2 * s + dx, y2 * s + dy);
}

// The letter's strokes, given at the font's size on the unit grid, drawn thick at the supersampled one.
struct ThickStrokes final : LinePlotter {
    Graphics& g;
    int width;
    ThickStrokes(Graphics& graphics, int w) : g(graphics), width(w) {}
    void stroke(int x1, int y1, int x2, int y2) override { thick_line(g, x1, y1, x2, y2, width); }
};

// A blue square with a light frame, an oil derrick standing on brown ground and a yellow script K.
void draw_large(Graphics& g) {
    constexpr int s = kSupersample, n = kDrawn - 1;
    g.set_fill_solid(1);
    g.bar(0, 0, n, n);
    g.set_fill_solid(6);
    g.bar(0, 104 * s, n, n);
    g.set_line_style(LineStyle::solid, kNormalWidth);
    g.set_colour(7);  // the derrick: a tower of crossed struts
    thick_line(g, 97, 22, 79, 104, 3);
    thick_line(g, 98, 22, 116, 104, 3);
    for (int y = 40; y < 104; y += 16) {
        const int half = (y - 22) * 18 / 82;
        thick_line(g, 97 - half, y, 98 + half + 4, y + 16, 2);
        thick_line(g, 98 + half, y, 97 - half - 4, y + 16, 2);
    }
    g.set_colour(14);
    thick_line(g, 90, 21, 105, 21, 3);
    const std::string_view k = "K";
    ThickStrokes letter(g, 5);
    const int left = 46 - stroked_text_width(kScriptFont, 10, k) / 2;
    const int baseline = 58 + stroked_text_ascent(kScriptFont, 10) / 2;
    stroked_text_draw(kScriptFont, 10, left, baseline, k, letter);
    g.set_colour(11);
    g.set_fill_solid(11);  // the frame, 2 units wide
    g.bar(0, 0, n, 2 * s - 1);
    g.bar(0, n - 2 * s + 1, n, n);
    g.bar(0, 0, 2 * s - 1, n);
    g.bar(n - 2 * s + 1, 0, n, n);
}

// The small sizes are drawn pixel for pixel on their own grid: a block K and a derrick of single
// strokes stay legible where the large drawing averages into a blur.
void draw_small(Graphics& g, int size) {
    const int n = size - 1, u = size / 16;  // u: pixels a 16-grid pixel
    g.set_fill_solid(1);
    g.bar(0, 0, n, n);
    g.set_fill_solid(6);
    g.bar(1, 12 * u, n - 1, n - 1);
    g.set_line_style(LineStyle::solid, kNormalWidth);
    g.set_colour(11);
    g.rectangle(0, 0, n, n);
    // The K: a stem and two arms, u pixels thick, in the square's left half.
    g.set_fill_solid(14);
    g.bar(2 * u, 3 * u, 4 * u - 1, 12 * u - 1);
    g.set_colour(14);
    for (int t = 0; t < u + 1; ++t) {
        g.line(4 * u + t, 7 * u, 7 * u + t, 3 * u);
        g.line(4 * u + t, 8 * u - 1, 7 * u + t, 12 * u - 1);
    }
    // The derrick: two legs meeting under a crown, with a crossbar (and, at 32, crossed struts).
    const int top = 3 * u, foot = 12 * u - 1, apex = 12 * u;
    g.set_colour(7);
    g.line(apex, top, 10 * u, foot);
    g.line(apex, top, 14 * u, foot);
    const auto leg = [&](int y, int side) { return apex + side * (y - top) * (2 * u) / (foot - top); };
    if (u == 1) {
        g.line(leg(7, -1), 7, leg(7, 1), 7);
    } else {
        for (int y : {11, 17}) {
            g.line(leg(y, -1), y, leg(y + 6, 1), y + 6);
            g.line(leg(y, 1), y, leg(y + 6, -1), y + 6);
        }
    }
    g.set_colour(15);
    g.line(apex - u, top - 1, apex + u, top - 1);
}

// The average of the framebuffer's square [0, drawn)² over each of size × size cells, each source
// pixel counted by the share of it that falls in the cell.
std::vector<std::uint32_t> averaged(const Framebuffer& fb, int drawn, int size) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // the cell in source pixels times `size`: [x*drawn, (x+1)*drawn)
            const int cx0 = x * drawn, cx1 = (x + 1) * drawn, cy0 = y * drawn, cy1 = (y + 1) * drawn;
            long long r = 0, gr = 0, b = 0, total = 0;
            for (int sy = cy0 / size; sy * size < cy1; ++sy) {
                const int wy = std::min(cy1, (sy + 1) * size) - std::max(cy0, sy * size);
                for (int sx = cx0 / size; sx * size < cx1; ++sx) {
                    const int wx = std::min(cx1, (sx + 1) * size) - std::max(cx0, sx * size);
                    const Rgb c = kVgaPalette[fb.at(sx, sy)];
                    const long long w = static_cast<long long>(wx) * wy;
                    r += c.r * w;
                    gr += c.g * w;
                    b += c.b * w;
                    total += w;
                }
            }
            const auto avg = [&](long long v) { return static_cast<std::uint32_t>((v + total / 2) / total); };
            out[static_cast<std::size_t>(y) * size + x] =
                0xFF000000u | (avg(r) << 16) | (avg(gr) << 8) | avg(b);
        }
    return out;
}

}  // namespace

std::vector<std::uint32_t> icon_pixels(int size) {
    auto fb = std::make_unique<Framebuffer>();
    Graphics g(*fb);
    g.reset_state();
    if (size == 16 || size == 32) {
        draw_small(g, size);
        return averaged(*fb, size, size);
    }
    draw_large(g);
    return averaged(*fb, kDrawn, size);
}

}  // namespace platform
