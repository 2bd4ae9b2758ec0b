// The fixed data of the city map: which cells get a square and of what kind (made from the place
// table at compile time), the edges between two squares that still belong to the city outline, and the
// fill patterns of the marked kinds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "game/position.h"
#include "platform/drawing/graphics.h"
#include "world/place_rows.h"

namespace citymap {

// A cell's square is of its place's kind; a cell without a place has none.
using world::MapKind;
using Cell = std::optional<MapKind>;
inline constexpr Cell kNoSquare = std::nullopt;

inline constexpr int kColumns = game::kGridColumns;
inline constexpr int kRows = game::kGridRows;
inline constexpr int kSquareSize = 20;

namespace detail {
using Cells = std::array<std::array<Cell, kColumns>, kRows>;

// A cell holds a square where a place stands on either level, of that place's kind.
constexpr Cells cells_of_the_places() {
    Cells cells{};
    for (auto& row : cells) row.fill(kNoSquare);
    for (const world::Place& p : world::place_rows::kPlaces) {
        Cell& cell = cells[static_cast<std::size_t>(p.y - 1)][static_cast<std::size_t>(p.x - 1)];
        if (cell && *cell != p.map_kind) throw "two places on one cell differ in kind";
        cell = p.map_kind;
    }
    return cells;
}
}  // namespace detail

inline constexpr detail::Cells kCells = detail::cells_of_the_places();

// The kind of the square of cell (x, y), or kNoSquare (also outside the grid).
constexpr Cell cell_kind(int x, int y) {
    if (x < 1 || x > kColumns || y < 1 || y > kRows) return kNoSquare;
    return kCells[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
}

// The squares of one kind, or all of them.
constexpr int count_cells(Cell kind) {
    int n = 0;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            if (kind == kNoSquare ? cell_kind(x, y) != kNoSquare : cell_kind(x, y) == kind) ++n;
    return n;
}

static_assert(count_cells(kNoSquare) == 70);
static_assert(count_cells(MapKind::plain) == 56 && count_cells(MapKind::deadly) == 8);
static_assert(count_cells(MapKind::looping) == 3 && count_cells(MapKind::possible_end) == 3);

struct CellPair {
    int x1, y1, x2, y2;
};

// Edges between two squares that are drawn thick as part of the city outline.
inline constexpr std::array<CellPair, 6> kThickInnerEdges = {{
    {4, 2, 5, 2},
    {17, 10, 18, 10},
    {23, 6, 23, 7},
    {23, 7, 23, 8},
    {23, 10, 23, 11},
    {24, 10, 24, 11},
}};

constexpr bool is_thick_inner_edge(int x1, int y1, int x2, int y2) {
    for (const CellPair& e : kThickInnerEdges)
        if ((e.x1 == x1 && e.y1 == y1 && e.x2 == x2 && e.y2 == y2) ||
            (e.x1 == x2 && e.y1 == y2 && e.x2 == x1 && e.y2 == y1))
            return true;
    return false;
}

// Top row first, most significant bit leftmost; 1-bits in colour 15, 0-bits in colour 0. Indexed by
// kind; the plain square is filled solid instead.
struct KindPattern {
    MapKind kind;
    platform::FillPattern pattern;
};
inline constexpr KindPattern kKindPatterns[] = {
    {MapKind::plain, {}},
    {MapKind::deadly, {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00}},        // every other pixel, row
    {MapKind::looping, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},       // top right to bottom left
    {MapKind::possible_end, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},  // top left to bottom right
};

constexpr const KindPattern& kind_pattern(MapKind kind) {
    return kKindPatterns[static_cast<std::size_t>(kind)];
}

constexpr bool patterns_in_enum_order() {
    for (std::size_t i = 0; i < std::size(kKindPatterns); ++i)
        if (static_cast<std::size_t>(kKindPatterns[i].kind) != i) return false;
    return std::size(kKindPatterns) == static_cast<std::size_t>(MapKind::possible_end) + 1;
}
static_assert(patterns_in_enum_order(), "kKindPatterns is indexed by MapKind, one row each");

}  // namespace citymap
