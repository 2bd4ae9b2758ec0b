// Temporary stand-in for the 8×8 font until its table lands.
#include "platform/fonts.h"
namespace platform {
const std::uint8_t* font8x8_glyph(std::uint8_t) { static const std::uint8_t b[8] = {0x7E,0x42,0x42,0x42,0x42,0x42,0x7E,0}; return b; }
}
