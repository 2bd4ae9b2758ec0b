/*
 * A position is resolved through find_place to its row, whose second text, when requested but
 * empty, gives way to the first.
 */
#include "world/descriptions.h"

#include "world/place_table.h"

namespace world {

std::span<const DescriptionLine> description_lines(int x, int y, int z, OfficeVariant office) {
    const Place* place = find_place(x, y, z);
    if (!place) return {};
    if (office == OfficeVariant::second && !place->second_description.empty())
        return place->second_description;
    return place->description;
}

}  // namespace world
