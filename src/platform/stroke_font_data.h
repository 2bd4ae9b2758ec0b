// The glyph tables of the two stroked fonts, generated from the Hershey fonts by tools/make_fonts.py.
#pragma once

#include <cstdint>

namespace platform {

// A glyph's strokes are `count` (x, y) pairs from `first` in the font's point array, in half Hershey
// units: x from the glyph's left edge, y from the baseline growing down. A pair of kPenUp ends a stroke.
struct StrokeGlyph {
    std::uint16_t first;
    std::uint16_t count;
    std::uint8_t advance;
};

inline constexpr std::int8_t kPenUp = -128;

struct StrokeFontTable {
    const StrokeGlyph* glyphs;  // 256, indexed by Kamenický code
    const std::int8_t* points;
    int cap_height;  // half units
    int descent;
    int space;
};

// The small font is drawn on the pixel grid of each size the game writes it at: one table for size 4
// (and the sizes the game never uses), one each for sizes 5 and 6, all with the same advances.
extern const StrokeFontTable small_font_table;
extern const StrokeFontTable small_font_table_size5;
extern const StrokeFontTable small_font_table_size6;
extern const StrokeFontTable script_font_table;

}  // namespace platform
