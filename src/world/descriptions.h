// The texts that describe every place: lines of the script font on the white panel of the description
// area, each with its own height. Each place's row of the place table holds its text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace world {

struct DescriptionLine {
    std::int16_t y;
    std::string_view text;  // Kamenický
};

// Which of T.K.'s office texts: the player carries the red folder or not.
enum class OfficeVariant : std::uint8_t { first, second };

// The lines of the place at a position (empty for a position without a place).
std::span<const DescriptionLine> description_lines(int x, int y, int z,
                                                   OfficeVariant office = OfficeVariant::first);

}  // namespace world
