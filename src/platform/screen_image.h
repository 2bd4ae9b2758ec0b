// The screen as the player sees it, composed into 640×480 colour numbers: the graphics framebuffer with
// the mouse pointer laid over it (screen mask by AND, pointer mask by XOR), or the text console. Used for
// presenting the window and for the script driver's shots.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace platform {

using ScreenImage = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

void compose_screen(Machine& m, ScreenImage& out);
// Writes a 640×480 8-bit palette PNG whose palette index is the colour number; false on failure.
bool write_png(const std::string& path, const ScreenImage& image);

}  // namespace platform
