// The stroked fonts: glyph tables in half Hershey units scaled to pixels. Each glyph's advance is
// rounded to whole pixels on its own, so widths add up exactly and every glyph sits on a whole pixel.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/drawing/fonts.h"
#include "platform/drawing/stroke_font_data.h"

namespace platform {
namespace {

struct Ratio {
    int num, den;
};

// Pixels per half unit at the design size (size 0 and 4). The small font is a little narrower than
// Hershey drew it, so a row of 20 characters fits the 100-pixel inventory panel.
struct FontScale {
    const StrokeFontTable* table;
    Ratio x, y;
};

const FontScale& font_scale(int font, int size) {
    static const FontScale small{&small_font_table, {27, 200}, {1, 6}};
    static const FontScale small5{&small_font_table_size5, {27, 200}, {1, 6}};
    static const FontScale small6{&small_font_table_size6, {27, 200}, {1, 6}};
    static const FontScale script{&script_font_table, {11, 30}, {1, 3}};
    if (font == kScriptFont) return script;
    return size == 5 ? small5 : size == 6 ? small6 : small;
}

// Sizes 1..10 of the classic interface; 0 is the user scale, left at 1:1.
Ratio size_ratio(int size) {
    static constexpr Ratio ratios[] = {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                       {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
    return ratios[std::clamp(size, 0, 10)];
}

// v * a/b * c/d rounded half away from zero.
int scaled(int v, Ratio a, Ratio c) {
    const long long n = static_cast<long long>(v) * a.num * c.num;
    const long long d = static_cast<long long>(a.den) * c.den;
    return static_cast<int>(n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)));
}

// Every point coordinate (a signed byte) of one font at one size, scaled once: drawing looks them up.
struct ScaledCoordinates {
    bool ready = false;
    std::array<std::int16_t, 256> x{}, y{};
};

const ScaledCoordinates& scaled_coordinates(int font, int size) {
    static std::array<std::array<ScaledCoordinates, 11>, 2> tables;
    const int s = std::clamp(size, 0, 10);
    ScaledCoordinates& t = tables[font == kScriptFont][s];
    if (!t.ready) {
        const FontScale& f = font_scale(font, s);
        for (int v = -128; v < 128; ++v) {
            t.x[static_cast<std::uint8_t>(v)] = static_cast<std::int16_t>(scaled(v, f.x, size_ratio(s)));
            t.y[static_cast<std::uint8_t>(v)] = static_cast<std::int16_t>(scaled(v, f.y, size_ratio(s)));
        }
        t.ready = true;
    }
    return t;
}

const StrokeGlyph& glyph(const StrokeFontTable& t, char c) { return t.glyphs[static_cast<std::uint8_t>(c)]; }

}  // namespace

bool is_stroked_font(int font) { return font == kSmallFont || font == kScriptFont; }

int stroked_text_width(int font, int size, std::string_view kamenicky) {
    const FontScale& f = font_scale(font, size);
    const Ratio r = size_ratio(size);
    int w = 0;
    for (char c : kamenicky) w += scaled(glyph(*f.table, c).advance, f.x, r);
    return w;
}

int stroked_text_ascent(int font, int size) {
    const FontScale& f = font_scale(font, size);
    return scaled(f.table->cap_height, f.y, size_ratio(size));
}

int stroked_text_descent(int font, int size) {
    const FontScale& f = font_scale(font, size);
    return scaled(f.table->descent, f.y, size_ratio(size));
}

void stroked_text_draw(int font, int size, int x, int baseline_y, std::string_view kamenicky,
                       LinePlotter& plot) {
    const FontScale& f = font_scale(font, size);
    const Ratio r = size_ratio(size);
    const ScaledCoordinates& sc = scaled_coordinates(font, size);
    for (char c : kamenicky) {
        const StrokeGlyph& g = glyph(*f.table, c);
        const std::int8_t* p = f.table->points + 2 * g.first;
        // Strokes are polylines; at small sizes neighbouring points and rows often land on the same
        // pixels, so repeated points and repeated segments are left out.
        int px = 0, py = 0;
        bool started = false, drew = false;  // of the current polyline
        int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
        bool have_last = false;
        auto emit = [&](int x1, int y1, int x2, int y2) {
            const bool same = have_last && ((x1 == lx1 && y1 == ly1 && x2 == lx2 && y2 == ly2) ||
                                            (x1 == lx2 && y1 == ly2 && x2 == lx1 && y2 == ly1));
            if (same) return;
            plot.stroke(x1, y1, x2, y2);
            lx1 = x1, ly1 = y1, lx2 = x2, ly2 = y2;
            have_last = true;
        };
        for (int k = 0; k <= g.count; ++k) {
            if (k == g.count || p[2 * k] == kPenUp) {
                if (started && !drew) emit(px, py, px, py);  // a dot
                started = drew = false;
                continue;
            }
            const int qx = x + sc.x[static_cast<std::uint8_t>(p[2 * k])];
            const int qy = baseline_y + sc.y[static_cast<std::uint8_t>(p[2 * k + 1])];
            if (started && (qx != px || qy != py)) {
                emit(px, py, qx, qy);
                drew = true;
            }
            px = qx, py = qy;
            started = true;
        }
        x += scaled(g.advance, f.x, r);
    }
}

}  // namespace platform
