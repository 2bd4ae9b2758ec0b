// The place table's look-ups and gates; its rows are in place_rows.h.
#include "world/place_table.h"

#include <initializer_list>

#include "world/place_rows.h"

namespace world {

std::span<const Place> place_table() { return place_rows::kPlaces; }

// Compares z too, as the sewer at (22, 10, 0) shares x and y with the grate at (22, 10, 1). The
// result points into the constant table and stays valid; it is null where no row has the position,
// so callers test it.
const Place* find_place(int x, int y, int z) {
    for (const Place& p : place_rows::kPlaces)
        if (p.x == x && p.y == y && p.z == z) return &p;
    return nullptr;
}

bool gate_holds(Gate gate, const game::WorldState& world, const game::ItemState& items) {
    switch (gate) {
    case Gate::none: return true;
    case Gate::ranch_not_burned: return !world.ranch_burned;
    case Gate::keys_not_carried: return !items.is_carried(game::Item::keys);
    case Gate::office_safe: return !world.shot_in_office && !items.is_carried(game::Item::red_folder);
    case Gate::bail_paid: return world.bail_paid;
    case Gate::cadillac_started: return world.cadillac_started;
    case Gate::no_littering_arrest: return !world.littering_arrest;
    case Gate::no_cigarette_death: return !world.cigarette_death;
    case Gate::rat_alive: return !world.rat_killed;
    }
    // Reached only by a value outside the enumerators, which then counts as open.
    return true;
}

bool entry_active(const Place& place, const ListEntry& entry, const game::WorldState& world,
                  const game::ItemState& items) {
    return !entry.gated || gate_holds(place.gate, world, items);
}

// True when no live entry is left but hint, save, print and quit; a live load counts as a way out.
// At the kiosk after the cigarette death each gated entry is off, load included, so it is true
// there.
bool is_dead_end(const Place& place, const game::WorldState& world, const game::ItemState& items) {
    for (const auto& list : {place.arrow_list, place.letter_list})
        for (const ListEntry& entry : list)
            if (entry_active(place, entry, world, items) &&
                (kind_of(entry.handler) != HandlerKind::function_key || entry.handler == Handler::load))
                return false;
    return true;
}

}  // namespace world
