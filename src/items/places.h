// The places where items have an effect, by name, for the item dialogs.
#pragma once

#include "game/game.h"

namespace items {

// Ten of these eleven places have 1 as their third coordinate, and some differ in few values: the
// parking lot and the checkpoint differ only in the first, 14 against 11.
inline constexpr game::Position kNewspaperOffice{14, 10, 1};
inline constexpr game::Position kParkingLot{14, 7, 1};
inline constexpr game::Position kPostwomansStreet{18, 8, 1};
inline constexpr game::Position kOffice{18, 6, 1};
inline constexpr game::Position kGunShop{19, 13, 1};
inline constexpr game::Position kWenbysRoom{4, 5, 1};
inline constexpr game::Position kKiosk{21, 12, 1};
inline constexpr game::Position kCheckpoint{11, 7, 1};
inline constexpr game::Position kOilWell{1, 4, 1};
inline constexpr game::Position kSecretarysFlat{22, 3, 1};
// The one place here whose third coordinate is 0.
inline constexpr game::Position kRatsSewer{23, 11, 0};

inline bool at(const game::Game& game, const game::Position& p) { return game.s.position == p; }

}  // namespace items
