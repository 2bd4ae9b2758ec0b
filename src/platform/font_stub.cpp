// Temporary weak stand-ins until the font tables land.
#include "platform/fonts.h"
namespace platform {
[[gnu::weak]] const std::uint8_t* font8x8_glyph(std::uint8_t) { static const std::uint8_t b[8] = {0x7E,0x42,0x42,0x42,0x42,0x42,0x7E,0}; return b; }
[[gnu::weak]] bool is_stroked_font(int font) { return font == 2 || font == 5; }
[[gnu::weak]] int stroked_text_width(int font, int size, std::string_view kam) { return int(kam.size()) * (font == 5 ? 10 : (size >= 6 ? 8 : size == 5 ? 6 : 5)); }
[[gnu::weak]] int stroked_text_ascent(int font, int) { return font == 5 ? 15 : 7; }
[[gnu::weak]] int stroked_text_descent(int font, int) { return font == 5 ? 5 : 2; }
[[gnu::weak]] void stroked_text_draw(int font, int size, int x, int y, std::string_view kam, LinePlotter& p) {
  int w = font == 5 ? 10 : 5; (void)size;
  for (std::size_t i = 0; i < kam.size(); ++i) if (kam[i] != ' ') p.stroke(x + int(i) * w, y, x + int(i) * w + w - 2, y - (font == 5 ? 12 : 6));
}
}
