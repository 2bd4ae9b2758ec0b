// The eleven items in inventory order, what the player carries and where the others lie.
#pragma once

#include <array>
#include <cstdint>

#include "game/position.h"

namespace game {

enum class Item : std::uint8_t {
    red_folder,
    documents,
    brute_force,
    keys,
    rat,
    newspaper,
    rubbish,
    cash,
    can,
    revolver,
    matches
};
inline constexpr int kItemCount = 11;

constexpr int index(Item i) { return static_cast<int>(i); }

// Presence flags per cell, indexed [x 1..24][y 1..13][z 0..1]; index 0 of x and y is unused.
using PlacementArray = std::array<std::array<std::array<std::uint8_t, 2>, kGridRows + 1>, kGridColumns + 1>;

struct ItemState {
    std::array<bool, kItemCount> carried{};
    // brute_force has no placement array; its slot stays all zero and is never set.
    std::array<PlacementArray, kItemCount> placement{};

    bool is_carried(Item i) const { return carried[index(i)]; }
    void set_carried(Item i, bool v) { carried[index(i)] = v; }
    // Whether an item lies at a cell; false for anything outside the grid.
    bool lies_at(Item i, int x, int y, int z) const {
        if (!on_grid(x, y, z) || i == Item::brute_force) return false;
        return placement[index(i)][x][y][z] != 0;
    }
    void set_lies_at(Item i, int x, int y, int z, bool v) {
        if (!on_grid(x, y, z) || i == Item::brute_force) return;
        placement[index(i)][x][y][z] = v ? 1 : 0;
    }
    void set_lies_at(Item i, const Position& p, bool v) { set_lies_at(i, p.x, p.y, p.z, v); }
};

}  // namespace game
