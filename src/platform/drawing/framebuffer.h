// The 640×480 indexed screen: one byte per pixel holding a colour number 0..15, and the standard VGA
// palette it is shown with.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Rgb {
    std::uint8_t r, g, b;
};

inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

struct Framebuffer {
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> px{};
    std::uint64_t generation = 0;  // bumped on every change, so presentation knows when to redraw

    static constexpr bool inside(int x, int y) {
        return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
    }
    std::uint8_t at(int x, int y) const { return inside(x, y) ? px[y * kScreenWidth + x] : 0; }
    void set(int x, int y, int colour) {
        if (!inside(x, y)) return;
        px[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour & 0x0F);
        ++generation;
    }
};

}  // namespace platform
