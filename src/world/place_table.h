// The 71 places of the world in the order the main loop tests them, one record each: its handler lists,
// the one gate that switches the marked handlers, whether it lists the items lying there, its map kind,
// its description and what it does beyond these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/item_state.h"
#include "game/position.h"
#include "game/world_state.h"
#include "world/descriptions.h"
#include "world/handler_rows.h"

namespace world {

// The handlers the places' lists run, one row each of world/handler_rows.h; `count` only tells how
// many there are.
// clang-format off
#define KORVEL_HANDLER_NAME(name, ...) name,
enum class Handler : std::uint8_t { KORVEL_HANDLER_ROWS(KORVEL_HANDLER_NAME) count };
#undef KORVEL_HANDLER_NAME
// clang-format on

// A move changes the position and ends the place; an action opens an item dialog and ends the place;
// a function key opens its dialog, and every place offers it (the load as the place says).
enum class HandlerKind : std::uint8_t { move, action, function_key };

// clang-format off
#define KORVEL_HANDLER_KIND(name, kind, ...) HandlerKind::kind,
inline constexpr auto kHandlerKinds = std::to_array<HandlerKind>({KORVEL_HANDLER_ROWS(KORVEL_HANDLER_KIND)});
#undef KORVEL_HANDLER_KIND
// clang-format on

constexpr HandlerKind kind_of(Handler h) { return kHandlerKinds[static_cast<std::size_t>(h)]; }

// The condition under which a place's marked handlers run.
enum class Gate : std::uint8_t {
    none,
    ranch_not_burned,     // ranch_burned false
    keys_not_carried,     // keys not carried
    office_safe,          // shot_in_office false and red_folder not carried
    bail_paid,            // bail_paid true
    cadillac_started,     // cadillac_started true
    no_littering_arrest,  // littering_arrest false
    no_cigarette_death,   // cigarette_death false
    rat_alive,            // rat_killed false
};

enum class MapKind : std::uint8_t { plain = 0, deadly = 1, looping = 2, possible_end = 3 };

struct ListEntry {
    Handler handler;
    bool gated;  // runs only while the place's gate holds
};

// What a place does beyond its description and lists; the shell runs these.
enum class PlaceEvent : std::uint8_t {
    none,
    office,        // T.K.'s office: its text by the red folder, and the shots when the player carries it
    postwoman,     // the postwoman's street shows her while she is there
    birdsong,      // the ranch front plays birdsong on arrival
    burning_well,  // the oil well starts the winning sequence once it burns
};

// A place stands on its position: place.x, place.y, place.z.
struct Place : game::Position {
    bool lists_items;
    std::span<const ListEntry> arrow_list;
    std::span<const ListEntry> letter_list;
    Gate gate;
    MapKind map_kind;
    std::span<const DescriptionLine> description;
    PlaceEvent event = PlaceEvent::none;
    std::span<const DescriptionLine> second_description = {};  // T.K.'s office with the red folder carried
};

// In dispatch order.
std::span<const Place> place_table();
// The place at a position, or nullptr.
const Place* find_place(int x, int y, int z);

bool gate_holds(Gate gate, const game::WorldState& world, const game::ItemState& items);
// Whether a list entry runs now: ungated, or its place's gate holds.
bool entry_active(const Place& place, const ListEntry& entry, const game::WorldState& world,
                  const game::ItemState& items);
// Whether the game is lost here now: no move, item dialog or load responds, only the hint, save, print
// and quit. A looping place still moves (back to itself), so it is not one.
bool is_dead_end(const Place& place, const game::WorldState& world, const game::ItemState& items);

}  // namespace world
