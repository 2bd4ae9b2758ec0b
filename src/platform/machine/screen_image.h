// The screen as the player sees it, composed into 640×480 colour numbers: the graphics framebuffer with
// the mouse pointer laid over it (screen mask by AND, pointer mask by XOR), or the text console. Used for
// presenting the window and for the script driver's shots.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/machine/machine.h"

namespace platform {

using ScreenImage = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;
using ScreenRow = std::span<std::uint8_t, kScreenWidth>;

// Row `y` of the screen alone, for a presentation that converts row by row and keeps no whole image.
void compose_row(Machine& m, int y, ScreenRow out);
void compose_screen(Machine& m, ScreenImage& out);

// What a presentation last showed, so a backend redraws only when the mode, the screen or the shown
// pointer changed.
struct ShownScreen {
    bool graphics = false;
    std::uint64_t generation = ~0ull;  // of the framebuffer in graphics mode, of the console in text mode
    bool pointer = false;
    int pointer_x = -1, pointer_y = -1;

    bool differs_from(Machine& m) const;
    void record(Machine& m);
};
// Writes a 640×480 8-bit palette PNG whose palette index is the colour number; false on failure.
bool write_png(const std::string& path, const ScreenImage& image);

}  // namespace platform
