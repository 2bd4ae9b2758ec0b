// The city map: a square per cell with a place on either level, marked by kind, the thick city
// outline, the numbers, the dotted patrolled area and the legend.
#pragma once

#include "platform/drawing/graphics.h"

namespace citymap {

void draw_map_square(platform::Graphics& g, int x, int y, int kind);
// Leaves the colour 15, the dotted line style and the small font set.
void draw_city_map(platform::Graphics& g, int ox, int oy, platform::VJustify text_alignment);

}  // namespace citymap
