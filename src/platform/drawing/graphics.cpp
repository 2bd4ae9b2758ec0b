#include "platform/drawing/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/drawing/fonts.h"
#include "platform/language.h"

namespace platform {

namespace {

constexpr std::uint16_t kDottedPattern = 0xCCCC;  // two on, two off, from the first point of a line

// An arc holds the circle points whose angle, rounded to whole degrees, lies in its range. Angles count
// counter-clockwise as seen on the screen (y grows down); the 0° point also closes arcs that end at 360°.
bool angle_in(int a, int start, int end) {
    if (start <= a && a <= end) return true;
    return a == 0 && end >= 360 && start <= 360;
}

// tan((k + ½)°) · 2³², truncated, for k = 0..44: where the rounded angle of a first-octant point goes
// up by one. A point (x, y) with x ≥ y ≥ 0 whose y / x lies above the k-th bound has an angle of k + 1
// degrees or more. No point of a circle up to radius 20 000 comes within 10⁻⁸ degrees of a half degree
// (checked against the rounded exact angle of every one), far more than the table's error, so this
// decides as rounding the angle would.
constexpr std::array<std::uint64_t, 45> kHalfDegreeTangents = {
    0x23bec8bull,  0x6b41edcull,  0xb2d5d11ull,  0xfa85a7dull,  0x1425cb88ull, 0x18a66628ull, 0x1d2ae24full,
    0x21b3fa63ull, 0x26426bbbull, 0x2ad6f719ull, 0x2f726130ull, 0x3415732cull, 0x38c0fb3dull, 0x3d75cd32ull,
    0x4234c312ull, 0x46febdc7ull, 0x4bd4a5c9ull, 0x50b76be2ull, 0x55a809f2ull, 0x5aa783c7ull, 0x5fb6e806ull,
    0x64d75122ull, 0x6a09e667ull, 0x6f4fdd22ull, 0x74aa79d3ull, 0x7a1b1189ull, 0x7fa30b54ull, 0x8543e1d9ull,
    0x8aff250dull, 0x90d67c1bull, 0x96cba779ull, 0x9ce08330ull, 0xa317095full, 0xa9715507ull, 0xaff1a518ull,
    0xb69a5fdfull, 0xbd6e16c9ull, 0xc46f8a9eull, 0xcba1b030ull, 0xd307b599ull, 0xdaa50824ull, 0xe27d5addull,
    0xea94ae08ull, 0xf2ef5783ull, 0xfb920c3eull};

// Writes pixels of one colour; points outside the screen are dropped.
struct Plotter {
    std::uint8_t* px;
    std::uint8_t colour;
    void at(int x, int y) const {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(kScreenWidth) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(kScreenHeight))
            px[y * kScreenWidth + x] = colour;
    }
    void row(int x1, int x2, int y) const {  // x1 <= x2
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(kScreenHeight)) return;
        x1 = std::max(x1, 0);
        x2 = std::min(x2, kScreenWidth - 1);
        if (x1 <= x2) std::memset(px + y * kScreenWidth + x1, colour, static_cast<std::size_t>(x2 - x1 + 1));
    }
};

// The points of a line from (x1, y1) to (x2, y2), both included; a thick line is three pixels across its
// major axis. Points the pattern leaves out are skipped. Without clipping every pixel is on the screen.
template <bool kThick, bool kClip>
void trace_line(const Plotter& p, int x1, int y1, int x2, int y2, std::uint16_t pattern) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const bool steep = -dy > dx;
    const int across = steep ? 1 : kScreenWidth;  // a thick line's neighbours, in the buffer
    int err = dx + dy;
    int at = y1 * kScreenWidth + x1;
    for (unsigned step = 0;; ++step) {
        if ((pattern >> (15 - (step & 15))) & 1) {
            if constexpr (kClip) {
                p.at(x1, y1);
                if constexpr (kThick) {
                    if (steep) p.at(x1 - 1, y1), p.at(x1 + 1, y1);
                    else p.at(x1, y1 - 1), p.at(x1, y1 + 1);
                }
            } else {
                p.px[at] = p.colour;
                if constexpr (kThick) p.px[at - across] = p.px[at + across] = p.colour;
            }
        }
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
            at += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
            at += sy * kScreenWidth;
        }
    }
}

}  // namespace

void Graphics::reset_state() {
    colour_ = 15;
    bk_colour_ = 0;
    line_style_ = LineStyle::solid;
    thickness_ = kNormalWidth;
    fill_solid_ = true;
    fill_colour_ = 15;
    text_style_ = TextStyle{0, 0, 1};
    hjust_ = HJustify::left;
    vjust_ = VJustify::top;
}

void Graphics::set_line_style(LineStyle style, int thickness) {
    line_style_ = style;
    thickness_ = thickness == kThickWidth ? kThickWidth : kNormalWidth;
}

void Graphics::set_fill_solid(int colour) {
    fill_solid_ = true;
    fill_colour_ = colour & 0x0F;
}

void Graphics::set_fill_pattern(const FillPattern& pattern, int colour) {
    fill_solid_ = false;
    fill_pattern_ = pattern;
    fill_colour_ = colour & 0x0F;
}

void Graphics::plot_line(int x1, int y1, int x2, int y2, bool patterned, int thickness) {
    const Plotter p{fb_.px.data(), static_cast<std::uint8_t>(colour_)};
    const int reach = thickness == kThickWidth ? 1 : 0;  // how far the line's pixels lie beyond its points
    ++fb_.generation;
    if (!patterned && y1 == y2) {  // a solid flat line (or a point) is whole rows

        for (int y = y1 - reach; y <= y1 + reach; ++y) p.row(std::min(x1, x2), std::max(x1, x2), y);
        return;
    }
    const std::uint16_t pattern = patterned ? kDottedPattern : 0xFFFF;
    const bool inside = std::min(x1, x2) - reach >= 0 && std::min(y1, y2) - reach >= 0 &&
                        std::max(x1, x2) + reach < kScreenWidth && std::max(y1, y2) + reach < kScreenHeight;
    if (reach) {
        if (inside) trace_line<true, false>(p, x1, y1, x2, y2, pattern);
        else trace_line<true, true>(p, x1, y1, x2, y2, pattern);
    } else {
        if (inside) trace_line<false, false>(p, x1, y1, x2, y2, pattern);
        else trace_line<false, true>(p, x1, y1, x2, y2, pattern);
    }
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    plot_line(x1, y1, x2, y2, line_style_ == LineStyle::dotted, thickness_);
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kScreenWidth - 1);
    y2 = std::min(y2, kScreenHeight - 1);
    ++fb_.generation;
    if (x1 > x2) return;
    const auto width = static_cast<std::size_t>(x2 - x1 + 1);
    for (int y = y1; y <= y2; ++y) {
        std::uint8_t* row = fb_.px.data() + y * kScreenWidth;
        if (fill_solid_) {
            std::memset(row + x1, fill_colour_, width);
            continue;
        }
        // The pattern is aligned to the screen, its most significant bit leftmost.
        std::uint8_t cells[8];
        for (int b = 0; b < 8; ++b)
            cells[b] = static_cast<std::uint8_t>(((fill_pattern_[y & 7] >> (7 - b)) & 1) ? fill_colour_
                                                                                         : bk_colour_);
        for (int x = x1; x <= x2; ++x) row[x] = cells[x & 7];
    }
    if (observer_ && y1 <= y2) observer_->area_cleared(x1, y1, x2, y2);
}

void Graphics::plot_circle_points(int cx, int cy, int radius, int start_angle, int end_angle, bool whole) {
    const Plotter p{fb_.px.data(), static_cast<std::uint8_t>(colour_)};
    ++fb_.generation;
    if (radius <= 1) {
        // The smallest circles are the trail's dots: the centre belongs to them.
        if (whole || angle_in(0, start_angle, end_angle)) p.at(cx, cy);
        if (radius <= 0) return;
    }
    // The midpoint circle walks the first octant (x ≥ y ≥ 0), its angle θ rising from 0° to 45°; the seven
    // other points are its mirror images, whose rounded angles are 90°·n ± θ rounded.
    int x = radius;
    int y = 0;
    int err = 1 - radius;
    int theta = 0;  // θ rounded to whole degrees
    const auto plot = [&](int dx, int dy, int angle) {
        if (angle_in(angle, start_angle, end_angle)) p.at(cx + dx, cy + dy);
    };
    while (x >= y) {
        if (whole) {
            p.at(cx + x, cy + y), p.at(cx + y, cy + x), p.at(cx - y, cy + x), p.at(cx - x, cy + y);
            p.at(cx - x, cy - y), p.at(cx - y, cy - x), p.at(cx + y, cy - x), p.at(cx + x, cy - y);
        } else {
            while (theta < 45 && (static_cast<std::uint64_t>(y) << 32) >
                                     static_cast<std::uint64_t>(x) * kHalfDegreeTangents[theta])
                ++theta;
            plot(x, y, theta == 0 ? 0 : 360 - theta), plot(y, x, 270 + theta);
            plot(-y, x, 270 - theta), plot(-x, y, 180 + theta);
            plot(-x, -y, 180 - theta), plot(-y, -x, 90 + theta);
            plot(y, -x, 90 - theta), plot(x, -y, theta);
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void Graphics::circle(int x, int y, int radius) { arc(x, y, 0, 360, radius); }

void Graphics::arc(int x, int y, int start_angle, int end_angle, int radius) {
    const bool whole = end_angle - start_angle >= 360;
    if (thickness_ == kThickWidth) {
        for (int r = radius - 1; r <= radius + 1; ++r)
            if (r >= 0) plot_circle_points(x, y, r, start_angle, end_angle, whole);
    } else {
        plot_circle_points(x, y, radius, start_angle, end_angle, whole);
    }
}

void Graphics::clear_device() {
    fb_.px.fill(static_cast<std::uint8_t>(bk_colour_));
    ++fb_.generation;
    if (observer_) observer_->area_cleared(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void Graphics::set_text_style(int font, int direction, int size) {
    text_style_ = TextStyle{font, direction, size};
}

namespace {
int bitmap_scale(int size) { return size < 1 ? 1 : size; }

struct RasterPlotter final : LinePlotter {
    Graphics& g;
    explicit RasterPlotter(Graphics& graphics) : g(graphics) {}
    void stroke(int x1, int y1, int x2, int y2) override {
        const LineStyle style = g.line_style();
        const int width = g.line_thickness();
        g.set_line_style(LineStyle::solid, kNormalWidth);  // text strokes are always thin and solid
        g.line(x1, y1, x2, y2);
        g.set_line_style(style, width);
    }
};
}  // namespace

int Graphics::text_width(std::string_view kamenicky) const {
    kamenicky = tr(kamenicky);
    if (is_stroked_font(text_style_.font))
        return stroked_text_width(text_style_.font, text_style_.size, kamenicky);
    return 8 * bitmap_scale(text_style_.size) * static_cast<int>(kamenicky.size());
}

int Graphics::text_height() const {
    if (is_stroked_font(text_style_.font)) return stroked_text_ascent(text_style_.font, text_style_.size);
    return 8 * bitmap_scale(text_style_.size);
}

// Every text is drawn, and measured, in the chosen language.
void Graphics::out_text_xy(int x, int y, std::string_view kamenicky) {
    kamenicky = tr(kamenicky);
    if (observer_) observer_->text_drawn(x, y, text_style_, colour_, hjust_, vjust_, kamenicky);
    const int w = text_width(kamenicky);
    int left = x;
    if (hjust_ == HJustify::centre) left = x - w / 2;
    else if (hjust_ == HJustify::right) left = x - w;

    if (is_stroked_font(text_style_.font)) {
        const int ascent = stroked_text_ascent(text_style_.font, text_style_.size);
        const int descent = stroked_text_descent(text_style_.font, text_style_.size);
        int baseline = y - descent;
        if (vjust_ == VJustify::centre) baseline = y + ascent / 2;
        else if (vjust_ == VJustify::top) baseline = y + ascent;
        RasterPlotter plot(*this);
        stroked_text_draw(text_style_.font, text_style_.size, left, baseline, kamenicky, plot);
        return;
    }

    const int s = bitmap_scale(text_style_.size);
    const int h = 8 * s;
    int top = y;
    if (vjust_ == VJustify::centre) top = y - h / 2;
    else if (vjust_ == VJustify::bottom) top = y - h;
    for (std::size_t i = 0; i < kamenicky.size(); ++i) {
        const std::uint8_t* rows = font8x8_glyph(static_cast<std::uint8_t>(kamenicky[i]));
        const int gx = left + static_cast<int>(i) * 8 * s;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if ((rows[r] >> (7 - c)) & 1)
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx) fb_.set(gx + c * s + dx, top + r * s + dy, colour_);
    }
}

}  // namespace platform
