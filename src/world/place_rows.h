// The rows of the place table: 71 records in the order the main loop tests them. Each handler list is
// a list<...> of handlers; gated(h) marks an entry that runs only while the place's gate holds. The
// rows are constant data here so that the city map's cells are made from them at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/description_texts.h"
#include "world/place_table.h"
#include "world/places.h"

namespace world::place_rows {

using enum Handler;

// The function keys at the end of every arrow list: every function key of the handler rows in their
// order, with the load as the place has it: offered (F), gated (F_STAR) or left out (F_MINUS). A new
// function key is so offered by every place without an edit here.
enum class Load : std::uint8_t { offered, gated, left_out };
// One entry of a list that stands for several. As a type of its own it selects its own width() and
// append() overloads, and with just a public enum member it can be a template argument of
// list<...>.
struct FunctionKeys {
    Load load;
};
// The three differ just in the load: hint, save, print and quit are plain entries in each. In the
// rows, F_STAR stands with a gate other than none, and F_MINUS is what the deadly and looping
// places have. With F the ungated load is enough to make is_dead_end() false; with F_STAR it
// counts only while the gate holds.
constexpr FunctionKeys F{Load::offered}, F_STAR{Load::gated}, F_MINUS{Load::left_out};

// Only marks the entry; the condition is the gate of the row the entry stands in, which
// entry_active() looks up at run time. In a row with the gate none the mark has no effect, as that
// gate holds at all times.
constexpr ListEntry gated(Handler h) { return {h, true}; }

// The widths and the append() overloads must agree, as the sum of the widths is the size of the
// array append() fills. A width too small makes append() write past the end, which stops the
// compile; one too large leaves value-initialised entries at the end of the list.
constexpr std::size_t width(Handler /*h*/) { return 1; }
constexpr std::size_t width(ListEntry /*e*/) { return 1; }
// Counted from the handler rows rather than written down: with hint, save, load, print and quit it
// gives 5 for F and F_STAR and 4 for F_MINUS.
constexpr std::size_t width(FunctionKeys keys) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kHandlerKinds.size(); ++i)
        if (kHandlerKinds[i] == HandlerKind::function_key) ++n;
    // Taking off one is right as long as load is a function key and has a single row.
    return keys.load == Load::left_out ? n - 1 : n;
}

// n is the next free slot, passed by reference so that each call for a list goes on where the last
// one stopped.
template <std::size_t N>
constexpr void append(std::array<ListEntry, N>& out, std::size_t& n, Handler h) {
    out[n++] = {h, false};
}
template <std::size_t N>
constexpr void append(std::array<ListEntry, N>& out, std::size_t& n, ListEntry e) {
    out[n++] = e;
}
template <std::size_t N>
constexpr void append(std::array<ListEntry, N>& out, std::size_t& n, FunctionKeys keys) {
    for (std::size_t i = 0; i < kHandlerKinds.size(); ++i) {
        const auto h = static_cast<Handler>(i);
        // The bare load is Handler::load, brought in by using enum; keys.load is the member that
        // says how the place has it. The skipped handler takes no slot, so F_MINUS gives hint,
        // save, print, quit.
        if (kHandlerKinds[i] != HandlerKind::function_key || (h == load && keys.load == Load::left_out))
            continue;
        // The gated mark can only fall on the load: F_STAR gives hint, save, gated load, print,
        // quit.
        out[n++] = {h, h == load && keys.load == Load::gated};
    }
}

// N is worked out by list<...> from its template arguments, since function parameters are not
// constants that could size the returned array. list<west, gated(east), F> makes 1 + 1 + 5 = 7
// entries: west, gated east and the five function keys. For list<> the sum is its starting 0 and
// the array has no elements.
template <std::size_t N, typename... Entries>
constexpr std::array<ListEntry, N> make_list(Entries... entries) {
    std::array<ListEntry, N> out{};
    // With list<> there is no append() call and n stays unused, hence the attribute. The comma
    // fold runs left to right, so the entries land in the order they are written.
    [[maybe_unused]] std::size_t n = 0;
    (append(out, n, entries), ...);
    return out;
}

// One static array per distinct list; places with the same list share it. An entry is a handler,
// gated(handler), or the function keys.
template <auto... Entries>
inline constexpr auto list = make_list<(std::size_t{0} + ... + width(Entries))>(Entries...);

// The two usual letter lists.
#define A drop, take, examine, attack, use
// A macro can spread into five separate template arguments, which a constant could not. The order
// is that in which F6 tells the actions. kCheckpoint writes its letters out, as its use is not
// gated and stays active before the bail is paid. Both names are undefined after the table so that
// they don't reach the files that include this one.
#define A_STAR gated(drop), gated(take), gated(examine), gated(attack), gated(use)

// The column for lists_items: where it is yes, F8 also names the things lying there.
constexpr bool yes = true;
// Independent of the letter list: (5, 3, 1) has no here and still the usual five actions.
constexpr bool no = false;

constexpr Gate none = Gate::none;
constexpr MapKind plain = MapKind::plain;
// These rows have no letters and nothing but F_MINUS in the arrow list, so is_dead_end() is true
// for them in any state of the game.
constexpr MapKind deadly = MapKind::deadly;
// The way of these places is a stay handler, whose step is empty in the handler rows.
constexpr MapKind looping = MapKind::looping;
// Whether such a place is an end right now is for is_dead_end() to tell: the kiosk becomes one
// with the cigarette death, while the checkpoint's ungated use keeps it from counting as one.
constexpr MapKind possible_end = MapKind::possible_end;

// Position, lists items, arrow list, letter list, gate, map kind, description, and where the place does
// more than its lists: its event and, for T.K.'s office, the text when the player carries the red folder.
// clang-format off
inline constexpr std::array<Place, 71> kPlaces{{
    {{3, 1, 1}, yes, list<south, F>, list<A>, none, plain, text::kFamilyLand},
    {{1, 2, 1}, yes, list<south, east, F>, list<A>, none, plain, text::kFamilyLand},
    {{2, 2, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kFamilyLand},
    {{3, 2, 1}, yes, list<north, west, east, F>, list<A>, none, plain, text::kFamilyLand},
    // before the ranch's main building
    {{4, 2, 1}, yes, list<south, west, F>, list<A>, none, plain, text::kRanchFront4_2},
    {{5, 2, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kPool},
    {{1, 3, 1}, yes, list<north, south, F>, list<A>, none, plain, text::kFamilyLand},
    {{4, 3, 1}, yes, list<north, south, east, F>, list<A>, none, plain, text::kRanchExit},
    {{5, 3, 1}, no, list<north, west, F>, list<A>, none, plain, text::kWidow},
    {kSecretarysFlat, yes, list<south, F>, list<A>, none, plain, text::kSecretaryFlat},
    {kOilWell, yes, list<gated(north), F>, list<A>, Gate::ranch_not_burned, plain, text::kOilWell,
     PlaceEvent::burning_well},
    {{4, 4, 1}, yes, list<north, south, F>, list<A>, none, plain, text::kBarricade},
    {{16, 4, 1}, no, list<south, F>, list<>, none, plain, text::kColaAdvert},
    {{22, 4, 1}, no, list<north, south, F>, list<A>, none, plain, text::kFamiliarHouse},
    {kWenbysRoom, yes, list<north, east, F>, list<A>, none, plain, text::kWenby},
    {{5, 5, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kRanchInside},
    {kRanchFront, yes, list<west, east, F>, list<A>, none, plain, text::kRanchStop, PlaceEvent::birdsong},
    {{7, 5, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kRanchGate},
    {{8, 5, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kRanchInSight},
    {{9, 5, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kHighway},
    {{10, 5, 1}, yes, list<north, west, south, F>, list<A>, none, plain, text::kHighway},
    {{10, 4, 1}, yes, list<north_stay, F_MINUS>, list<A>, none, looping, text::kHighway},
    {kStart, yes, list<north, south, F>, list<A>, none, plain, text::kCity},
    {{17, 6, 1}, yes, list<west, gated(east), F>, list<A>, Gate::keys_not_carried, plain, text::kOilSeat},
    {kOffice, yes, list<gated(west), F_STAR>, list<A_STAR>, Gate::office_safe, possible_end, text::kOffice,
     PlaceEvent::office, text::kOfficeShot},
    {{22, 5, 1}, yes, list<north, south, F>, list<A>, none, plain, text::kResidential},
    {{10, 6, 1}, yes, list<north, south, F>, list<A>, none, plain, text::kHighway},
    {{16, 6, 1}, yes, list<north, south, east, F>, list<A>, none, plain, text::kOilBuilding},
    {{22, 6, 1}, yes, list<north, south, east, F>, list<A>, none, plain, text::kResidential},
    {{23, 6, 1}, yes, list<east_stay, F_MINUS>, list<A>, none, looping, text::kResidential},
    {{9, 7, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kAsleep},  // asleep at the wheel
    {{10, 7, 1}, yes, list<north, west, east, F>, list<A>, none, plain, text::kHighway},
    {kCheckpoint, yes, list<gated(west), gated(east), F_STAR>,
     list<gated(drop), gated(take), gated(examine), gated(attack), use>, Gate::bail_paid, possible_end,
     text::kCheckpoint},
    {{12, 7, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kHighway},
    {{13, 7, 1}, yes, list<west, east, F>, list<A>, none, plain, text::kHighway},
    {kParkingLot, yes, list<east, gated(west), F_STAR>, list<A>, Gate::cadillac_started, plain,
     text::kParkingLot},
    {{15, 7, 1}, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kCrowd},
    {{16, 7, 1}, yes, list<gated(north), gated(south), gated(west), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kTampons},
    {{22, 7, 1}, yes, list<gated(north), gated(south), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kCity},
    {{23, 7, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kPrivateLand},
    {{16, 8, 1}, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest,
     plain, text::kCity},
    {kPostwomansStreet, yes, list<gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kShampoo, PlaceEvent::postwoman},
    {{20, 8, 1}, yes, list<gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain, text::kPub},
    {{22, 8, 1}, yes, list<gated(north), gated(south), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kCity},
    {{23, 8, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kPrivateLand},
    {{13, 9, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kTrampled},
    {{14, 9, 1}, yes, list<south, west, east, F>, list<A>, none, plain, text::kNewspaperCorner},
    {kNewspaperOffice, yes, list<north, F>, list<A>, none, plain, text::kNewspaperOffice},
    {{15, 9, 1}, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kCrowd},
    {{16, 9, 1}, yes, list<gated(north), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kCrowd},
    {kLandOfficeStreet, yes, list<gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kLandOfficeStreet},
    {{18, 9, 1}, yes, list<gated(north), gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kCity},
    {{19, 9, 1}, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kHamburger},
    {{20, 9, 1}, yes, list<gated(north), gated(south), gated(west), gated(east), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kSinging},
    {{22, 9, 1}, yes, list<gated(north), gated(south), gated(west), F_STAR>, list<A_STAR>,
     Gate::no_littering_arrest, plain, text::kSideStreet},
    {{21, 9, 1}, yes, list<gated(east), gated(west), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kCrowd},
    {{17, 10, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kDoorHandle},  // electrocuted
    {{18, 10, 1}, no, list<F_MINUS>, list<>, none, deadly, text::kRunOver},
    {{20, 10, 1}, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest,
     plain, text::kCrowd},
    {{22, 10, 1}, yes, list<gated(north), gated(east), F_STAR>,
     list<gated(drop), gated(take), gated(examine), gated(attack), gated(use), gated(down)>,
     Gate::no_littering_arrest, plain, text::kSewerGrate},
    {{23, 10, 1}, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::no_littering_arrest, plain,
     text::kCity},
    {{24, 10, 1}, yes, list<gated(east_stay), F_MINUS>, list<A_STAR>, Gate::no_littering_arrest, looping,
     text::kCrowd},
    {{20, 11, 1}, yes, list<gated(north), gated(south), F_STAR>, list<A_STAR>, Gate::no_littering_arrest,
     plain, text::kCity},
    {{22, 10, 0}, yes, list<south, F>, list<drop, take, examine, attack, use, up>, none, plain, text::kSewer},
    {{19, 12, 1}, yes, list<south, east, F>, list<A>, none, plain, text::kGunShopStreet},
    {{20, 12, 1}, yes, list<north, west, east, F>, list<A>, none, plain, text::kCrowd},
    {kKiosk, yes, list<gated(west), F_STAR>, list<A_STAR>, Gate::no_cigarette_death, possible_end,
     text::kKiosk},
    {{22, 11, 0}, yes, list<north, east, F>, list<A>, none, plain, text::kSewerPassage},
    {kRatsSewer, yes, list<gated(west), gated(east), F_STAR>, list<A_STAR>, Gate::rat_alive, plain,
     text::kSewer},
    {{24, 11, 0}, no, list<F_MINUS>, list<>, none, deadly, text::kPunks},
    {kGunShop, yes, list<north, F>, list<A>, none, plain, text::kGunShop},
}};
// clang-format on

#undef A
#undef A_STAR

}  // namespace world::place_rows
