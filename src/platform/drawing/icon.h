// The programs' icon, drawn with our own rasteriser and script font: a square picture at any size,
// for the window and for the icon files the build installs.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kIconDrawnSize = 128;  // drawn at this size, then scaled

// size × size pixels, row by row, each 0xAARRGGBB (opaque). Smaller sizes average the drawing's
// pixels; larger ones repeat them.
std::vector<std::uint32_t> icon_pixels(int size);

}  // namespace platform
