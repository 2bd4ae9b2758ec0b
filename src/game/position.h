// Where the player stands: a cell of the 24 × 13 grid on one of two levels (1 the street, 0 below it).
// Every place and every item placement is a cell of this grid.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int kGridColumns = 24;  // x runs 1..24
inline constexpr int kGridRows = 13;     // y runs 1..13

// A fresh position is the start place.
struct Position {
    std::uint8_t x = 16, y = 5, z = 1;
    friend bool operator==(const Position&, const Position&) = default;
};

inline constexpr Position kStart{};

constexpr bool on_grid(int x, int y, int z) {
    return x >= 1 && x <= kGridColumns && y >= 1 && y <= kGridRows && z >= 0 && z <= 1;
}

}  // namespace game
