// The three fonts of the graphics screen: the 8×8 bitmap font (font 0) and the two stroked fonts, the
// small font (font 2) and the script font (font 5). Stroked glyphs are drawn as line segments through a
// plotter, so the rasteriser stays the only code that touches pixels.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kDefaultFont = 0;
inline constexpr int kSmallFont = 2;
inline constexpr int kScriptFont = 5;

// 8 rows of the 8×8 glyph of a code, top row first, bit 7 the leftmost pixel.
const std::uint8_t* font8x8_glyph(std::uint8_t code);

struct LinePlotter {
    virtual void stroke(int x1, int y1, int x2, int y2) = 0;

protected:
    ~LinePlotter() = default;
};

bool is_stroked_font(int font);
// Width in pixels of a text: the sum of the glyphs' pixel advances at that size.
int stroked_text_width(int font, int size, std::string_view kamenicky);
// Height of capitals above the baseline, and depth of descenders below it, in pixels at that size.
int stroked_text_ascent(int font, int size);
int stroked_text_descent(int font, int size);
// Draws a text whose pen starts at x on the baseline y.
void stroked_text_draw(int font, int size, int x, int baseline_y, std::string_view kamenicky,
                       LinePlotter& plot);

}  // namespace platform
