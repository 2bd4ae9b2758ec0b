// The place table: 71 records in the order the main loop tests them. Each handler list is a
// list<...> of entries; gated(h) marks an entry that runs only while the place's gate holds.
#include "world/place_table.h"

#include <array>

namespace world {
namespace {

constexpr ListEntry gated(ListEntry e) { return {e.handler, true}; }

constexpr ListEntry north{Handler::north, false};
constexpr ListEntry north_stay{Handler::north_stay, false};
constexpr ListEntry south{Handler::south, false};
constexpr ListEntry west{Handler::west, false};
constexpr ListEntry east{Handler::east, false};
constexpr ListEntry east_stay{Handler::east_stay, false};
constexpr ListEntry up{Handler::up, false};
constexpr ListEntry down{Handler::down, false};
constexpr ListEntry drop{Handler::drop, false};
constexpr ListEntry take{Handler::take, false};
constexpr ListEntry examine{Handler::examine, false};
constexpr ListEntry use{Handler::use, false};
constexpr ListEntry attack{Handler::attack, false};
constexpr ListEntry hint{Handler::hint, false};
constexpr ListEntry save{Handler::save, false};
constexpr ListEntry load{Handler::load, false};
constexpr ListEntry print{Handler::print, false};
constexpr ListEntry quit{Handler::quit, false};

// One static array per distinct list; places with the same list share it.
template <ListEntry... Entries>
constexpr std::array<ListEntry, sizeof...(Entries)> list{Entries...};

// The function keys at the end of every arrow list, and the two usual letter lists.
#define F hint, save, load, print, quit
#define F_STAR hint, save, gated(load), print, quit
#define F_MINUS hint, save, print, quit
#define A drop, take, examine, attack, use
#define A_STAR gated(drop), gated(take), gated(examine), gated(attack), gated(use)

constexpr bool yes = true;
constexpr bool no = false;

constexpr Gate none = Gate::none;
constexpr MapKind plain = MapKind::plain;
constexpr MapKind deadly = MapKind::deadly;
constexpr MapKind looping = MapKind::looping;
constexpr MapKind possible_end = MapKind::possible_end;

// x, y, z, lists items, arrow list, letter list, gate, map kind.
// clang-format off
constexpr std::array<Place, 71> kPlaces{{
    {3, 1, 1, yes, list<south, F>, list<A>, none, plain},                    // family land
    {1, 2, 1, yes, list<south, east, F>, list<A>, none, plain},              // family land
    {2, 2, 1, yes, list<west, east, F>, list<A>, none, plain},               // family land
    {3, 2, 1, yes, list<north, west, east, F>, list<A>, none, plain},        // family land
    {4, 2, 1, yes, list<south, west, F>, list<A>, none, plain},              // before the ranch's main building
    {5, 2, 1, no, list<F_MINUS>, list<>, none, deadly},                      // the pool: drowned
    {1, 3, 1, yes, list<north, south, F>, list<A>, none, plain},             // family land
    {4, 3, 1, yes, list<north, south, east, F>, list<A>, none, plain},       // ranch house, exit to the north
    {5, 3, 1, no, list<north, west, F>, list<A>, none, plain},               // the hanged widow
    {22, 3, 1, yes, list<south, F>, list<A>, none, plain},                   // secretary's flat
    {1, 4, 1, yes, list<gated(north), F>, list<A>, Gate::ranch_not_burned, plain},  // oil well
    {4, 4, 1, yes, list<north, south, F>, list<A>, none, plain},             // the barricaded family
    {16, 4, 1, no, list<south, F>, list<>, none, plain},                     // cola advertisement
    {22, 4, 1, no, list<north, south, F>, list<A>, none, plain},             // a familiar house to the north
    {4, 5, 1, yes, list<north, east, F>, list<A>, none, plain},              // Wenby's room
    {5, 5, 1, yes, list<west, east, F>, list<A>, none, plain},               // inside the ranch house
    {6, 5, 1, yes, list<west, east, F>, list<A>, none, plain},               // ranch front
    {7, 5, 1, yes, list<west, east, F>, list<A>, none, plain},               // the ranch gate
    {8, 5, 1, yes, list<west, east, F>, list<A>, none, plain},               // highway, the ranch in sight
    {9, 5, 1, yes, list<west, east, F>, list<A>, none, plain},               // highway
    {10, 5, 1, yes, list<north, west, south, F>, list<A>, none, plain},      // highway
    {10, 4, 1, yes, list<north_stay, F_MINUS>, list<A>, none, looping},      // highway without end
    {16, 5, 1, yes, list<north, south, F>, list<A>, none, plain},            // city street, the start
    {17, 6, 1, yes, list<west, gated(east), F>, list<A>, Gate::keys_not_carried, plain},  // the B.Oil seat
    {18, 6, 1, yes, list<gated(west), F_STAR>, list<A_STAR>, Gate::office_safe, possible_end},  // T.K.'s office
    {22, 5, 1, yes, list<north, south, F>, list<A>, none, plain},            // residential district
    {10, 6, 1, yes, list<north, south, F>, list<A>, none, plain},            // highway
    {16, 6, 1, yes, list<north, south, east, F>, list<A>, none, plain},      // before the oil building
    {22, 6, 1, yes, list<north, south, east, F>, list<A>, none, plain},      // residential district
    {23, 6, 1, yes, list<east_stay, F_MINUS>, list<A>, none, looping},       // residential district without end
    {9, 7, 1, no, list<F_MINUS>, list<>, none, deadly},                      // asleep at the wheel
    {10, 7, 1, yes, list<north, west, east, F>, list<A>, none, plain},       // highway
    {11, 7, 1, yes, list<gated(west), gated(east), F_STAR>,                  // police checkpoint
     list<gated(drop), gated(take), gated(examine), gated(attack), use>, Gate::bail_paid, possible_end},
    {12, 7, 1, yes, list<west, east, F>, list<A>, none, plain},              // highway
    {13, 7, 1, yes, list<west, east, F>, list<A>, none, plain},              // highway
    {14, 7, 1, yes, list<east, gated(west), F_STAR>, list<A>, Gate::cadillac_started, plain},  // parking lot
    {15, 7, 1, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {16, 7, 1, yes, list<gated(north), gated(south), gated(west), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},                                      // tampons
    {22, 7, 1, yes, list<gated(north), gated(south), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},
    {23, 7, 1, no, list<F_MINUS>, list<>, none, deadly},                     // private land: shot
    {16, 8, 1, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {18, 8, 1, yes, list<gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},  // postwoman
    {20, 8, 1, yes, list<gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},  // the pub
    {22, 8, 1, yes, list<gated(north), gated(south), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},
    {23, 8, 1, no, list<F_MINUS>, list<>, none, deadly},                     // private land: shot
    {13, 9, 1, no, list<F_MINUS>, list<>, none, deadly},                     // trampled
    {14, 9, 1, yes, list<south, west, east, F>, list<A>, none, plain},       // newspaper office to the south
    {14, 10, 1, yes, list<north, F>, list<A>, none, plain},                  // newspaper office
    {15, 9, 1, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {16, 9, 1, yes, list<gated(north), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},
    {17, 9, 1, yes, list<gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},                                      // land office to the south
    {18, 9, 1, yes, list<gated(north), gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},
    {19, 9, 1, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {20, 9, 1, yes, list<gated(north), gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},                                      // singing from the north
    {22, 9, 1, yes, list<gated(north), gated(south), gated(west), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain},                                      // side street
    {21, 9, 1, yes, list<gated(east), gated(west), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {17, 10, 1, no, list<F_MINUS>, list<>, none, deadly},                    // electrocuted
    {18, 10, 1, no, list<F_MINUS>, list<>, none, deadly},                    // run over
    {20, 10, 1, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {22, 10, 1, yes, list<gated(north), gated(east), F_STAR>,                // the open sewer grate
     list<gated(drop), gated(take), gated(examine), gated(attack), gated(use), gated(down)>,
     Gate::no_littering_arrest, plain},
    {23, 10, 1, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {24, 10, 1, yes, list<gated(east_stay), F_MINUS>, list<A_STAR>, Gate::no_littering_arrest, looping},
    {20, 11, 1, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain},
    {22, 10, 0, yes, list<south, F>, list<drop, take, examine, attack, use, up>, none, plain},  // under the grate
    {19, 12, 1, yes, list<south, east, F>, list<A>, none, plain},            // gun shop to the south
    {20, 12, 1, yes, list<north, west, east, F>, list<A>, none, plain},      // crowded street
    {21, 12, 1, yes, list<gated(west), F_STAR>, list<A_STAR>, Gate::no_cigarette_death, possible_end},  // kiosk
    {22, 11, 0, yes, list<north, east, F>, list<A>, none, plain},            // sewer
    {23, 11, 0, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::rat_alive, plain},  // rat
    {24, 11, 0, no, list<F_MINUS>, list<>, none, deadly},                    // the punks
    {19, 13, 1, yes, list<north, F>, list<A>, none, plain},                  // gun shop
}};
// clang-format on

#undef F
#undef F_STAR
#undef F_MINUS
#undef A
#undef A_STAR

}  // namespace

std::span<const Place> place_table() { return kPlaces; }

const Place* find_place(int x, int y, int z) {
    for (const Place& p : kPlaces)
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
    return true;
}

bool entry_active(const Place& place, const ListEntry& entry, const game::WorldState& world,
                  const game::ItemState& items) {
    return !entry.gated || gate_holds(place.gate, world, items);
}

}  // namespace world
