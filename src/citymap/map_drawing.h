// The city map: a square per cell with a place on either level, marked by kind, the thick city
// outline, the numbers, the dotted patrolled area and the legend.
#pragma once

#include <string>

#include "platform/drawing/graphics.h"
#include "platform/machine/machine.h"
#include "world/place_table.h"

namespace citymap {

void draw_map_square(platform::Graphics& g, int x, int y, world::MapKind kind);
// Leaves the colour 15, the dotted line style and the small font set.
// With `speech`, the axes' numbers are kept quiet and the cells are told in a few words after the legend.
void draw_city_map(platform::Graphics& g, int ox, int oy, platform::VJustify text_alignment,
                   platform::Machine* speech = nullptr);

// The map in a few words for the speech, row by row: "Řádek 2: sloupce 3 až 9, smrtelné 4." (Kamenický).
std::string spoken_cells();
// The whole map as F8 says it again: the legend's lines, then the cells (Kamenický).
std::string spoken_map();

}  // namespace citymap
