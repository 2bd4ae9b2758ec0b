// Checks on the item table that the compiler can make once for the whole program.
#include "items/item_table.h"

namespace items {

namespace {

constexpr bool table_in_inventory_order() {
    for (int k = 0; k < kItemCount; ++k)
        if (index(kItemTable[static_cast<std::size_t>(k)].item) != k) return false;
    return true;
}

constexpr bool labels_fit_the_field() {
    for (const ItemInfo& i : kItemTable)
        if (i.label.size() > kLabelField) return false;
    return true;
}

// Brute force alone never lies anywhere, so it alone has no words for the drop, take and listing.
constexpr bool only_brute_force_lacks_placement() {
    for (const ItemInfo& i : kItemTable)
        if (i.has_placement != (i.item != Item::brute_force) || i.has_placement == i.here_word.empty())
            return false;
    return true;
}

static_assert(table_in_inventory_order());
static_assert(labels_fit_the_field());
static_assert(only_brute_force_lacks_placement());
static_assert(panel_row(2) == 259 && kLastRow == 363 && row_index(324) == 7 && row_index(240) == -1);

}  // namespace

}  // namespace items
