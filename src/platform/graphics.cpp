/*
 * Draws lines, bars, circles, arcs and text into a framebuffer. Colours, line style, fill and text
 * style are set beforehand, persist until changed and are read by later drawing calls. Lines,
 * rectangles and stroked letters share one line stepper and circles go through the arc code, while
 * bars and screen clears write the pixel array directly. An observer, when set, is told here of
 * bars, clears and text.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/fonts.h"

namespace platform {

namespace {

constexpr std::uint16_t kDottedPattern = 0xCCCC;  // two on, two off

// Gives whole degrees from 0 to 359 with 90 straight up, so dx 0 and dy -5 give 90. A direction at
// 359.7 rounds to 360 and is folded back to 0.
int normalised_angle(int dx, int dy) {
    // Screen y grows down, angles grow counter-clockwise as seen on the screen.
    if (dx == 0 && dy == 0) return 0;
    double a = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI;
    if (a < 0) a += 360.0;
    int deg = static_cast<int>(std::lround(a));
    return deg >= 360 ? 0 : deg;
}

// The angle comes in as 0 to 359, so an arc from 270 to 360 would lose its last point without the
// second test.
bool angle_in(int a, int start, int end) {
    if (start <= a && a <= end) return true;
    return a == 0 && end >= 360 && start <= 360;  // the 0° point closes arcs that end at 360°
}

}  // namespace

// fill_pattern_ keeps its old contents: solid filling does not read it, and set_fill_pattern
// replaces it when it turns solid filling off.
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

// A thick line is three pixels across: sideways for steep lines, up and down for the others, exact
// diagonals included.
void Graphics::plot_wide(int x, int y, int thickness, bool steep) {
    if (thickness == kThickWidth) {
        for (int d = -1; d <= 1; ++d) {
            if (steep) fb_.set(x + d, y, colour_);
            else fb_.set(x, y + d, colour_);
        }
    } else {
        fb_.set(x, y, colour_);
    }
}

// Integer Bresenham stepping in any direction, with both ends drawn. dy is held negative, and one
// pass may move x, y or both: (0,0) to (4,2) starts with err 2 and visits (1,1), (2,1) and (3,2)
// on the way.
void Graphics::plot_line(int x1, int y1, int x2, int y2, bool patterned, int thickness) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const bool steep = -dy > dx;
    int err = dx + dy;
    int step = 0;
    for (;;) {
        // The pattern is read from its top bit and starts afresh with each line, so every side of
        // a dotted rectangle begins with two lit pixels.
        const bool on = !patterned || ((kDottedPattern >> (15 - (step & 15))) & 1);
        if (on) plot_wide(x1, y1, thickness, steep);
        ++step;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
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
    // The pixel array is indexed directly below, so clipping must come first; a bar wholly off the
    // screen becomes an empty range and paints nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kScreenWidth - 1);
    y2 = std::min(y2, kScreenHeight - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            int c = fill_colour_;
            // Pattern bits are chosen by screen position, not by the bar's corner, so adjoining
            // bars continue one texture; clear bits paint the background colour.
            if (!fill_solid_) c = ((fill_pattern_[y & 7] >> (7 - (x & 7))) & 1) ? fill_colour_ : bk_colour_;
            fb_.px[y * kScreenWidth + x] = static_cast<std::uint8_t>(c);
        }
    }
    ++fb_.generation;
    if (observer_ && x1 <= x2 && y1 <= y2) observer_->area_cleared(x1, y1, x2, y2);
}

void Graphics::plot_circle_points(int cx, int cy, int radius, int start_angle, int end_angle, bool whole) {
    if (radius <= 1) {
        // The smallest circles are the trail's dots: the centre belongs to them.
        if (whole || angle_in(0, start_angle, end_angle)) fb_.set(cx, cy, colour_);
        if (radius <= 0) return;
    }
    auto plot = [&](int dx, int dy) {
        if (whole || angle_in(normalised_angle(dx, dy), start_angle, end_angle))
            fb_.set(cx + dx, cy + dy, colour_);
    };
    // Midpoint circle: one eighth is walked and mirrored eight ways, with err deciding when x
    // shrinks. Radius 3 walks (3,0), (3,1) and (2,2).
    int x = radius;
    int y = 0;
    int err = 1 - radius;
    while (x >= y) {
        plot(x, y), plot(y, x), plot(-y, x), plot(-x, y);
        plot(-x, -y), plot(-y, -x), plot(y, -x), plot(x, -y);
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

// A full turn skips the angle tests. A thick outline is three rings; at radius 0 the ring at -1 is
// left out.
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
        // line() reads the shared drawing state, so the caller's style is saved here and put back
        // after the stroke.
        const LineStyle style = g.line_style();
        const int width = g.line_thickness();
        g.set_line_style(LineStyle::solid, kNormalWidth);  // text strokes are always thin and solid
        g.line(x1, y1, x2, y2);
        g.set_line_style(style, width);
    }
};
}  // namespace

int Graphics::text_width(std::string_view kam) const {
    if (is_stroked_font(text_style_.font)) return stroked_text_width(text_style_.font, text_style_.size, kam);
    return 8 * bitmap_scale(text_style_.size) * static_cast<int>(kam.size());
}

int Graphics::text_height() const {
    if (is_stroked_font(text_style_.font)) return stroked_text_ascent(text_style_.font, text_style_.size);
    return 8 * bitmap_scale(text_style_.size);
}

void Graphics::out_text_xy(int x, int y, std::string_view kam) {
    if (observer_) observer_->text_drawn(x, y, text_style_, colour_, hjust_, vjust_, kam);
    const int w = text_width(kam);
    // Three bitmap characters at size 2 are 48 pixels wide, so centring them on x 100 starts at
    // 76.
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
        stroked_text_draw(text_style_.font, text_style_.size, left, baseline, kam, plot);
        return;
    }

    const int s = bitmap_scale(text_style_.size);
    const int h = 8 * s;
    int top = y;
    if (vjust_ == VJustify::centre) top = y - h / 2;
    else if (vjust_ == VJustify::bottom) top = y - h;
    // Only set bits are drawn, each as an s by s block, so the picture behind the letters stays
    // visible.
    for (std::size_t i = 0; i < kam.size(); ++i) {
        const std::uint8_t* rows = font8x8_glyph(static_cast<std::uint8_t>(kam[i]));
        const int gx = left + static_cast<int>(i) * 8 * s;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if ((rows[r] >> (7 - c)) & 1)
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx) fb_.set(gx + c * s + dx, top + r * s + dy, colour_);
    }
}

}  // namespace platform
