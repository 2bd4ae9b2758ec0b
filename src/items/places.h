// The places where items have an effect, by name, for the item dialogs.
#pragma once

#include "shell/game.h"

namespace items {

inline constexpr shell::Position kNewspaperOffice{14, 10, 1};
inline constexpr shell::Position kParkingLot{14, 7, 1};
inline constexpr shell::Position kPostwomansStreet{18, 8, 1};
inline constexpr shell::Position kOffice{18, 6, 1};
inline constexpr shell::Position kGunShop{19, 13, 1};
inline constexpr shell::Position kWenbysRoom{4, 5, 1};
inline constexpr shell::Position kKiosk{21, 12, 1};
inline constexpr shell::Position kCheckpoint{11, 7, 1};
inline constexpr shell::Position kOilWell{1, 4, 1};
inline constexpr shell::Position kSecretarysFlat{22, 3, 1};
inline constexpr shell::Position kRatsSewer{23, 11, 0};

inline bool at(const shell::Game& game, const shell::Position& p) { return game.s.position == p; }

}  // namespace items
