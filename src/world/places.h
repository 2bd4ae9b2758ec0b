// The places that other tables and the dialogs refer to, by name. Each row of the place table that
// is named here uses the name, so these are the only place their coordinates are written.
#pragma once

#include "game/position.h"

namespace world {

using game::kStart;  // (16,5,1), where a fresh game starts
inline constexpr game::Position kWenbysRoom{4, 5, 1};
inline constexpr game::Position kRanchFront{6, 5, 1};
inline constexpr game::Position kOilWell{1, 4, 1};
inline constexpr game::Position kCheckpoint{11, 7, 1};
inline constexpr game::Position kParkingLot{14, 7, 1};
inline constexpr game::Position kNewspaperOffice{14, 10, 1};
inline constexpr game::Position kLandOfficeStreet{17, 9, 1};
inline constexpr game::Position kOffice{18, 6, 1};
inline constexpr game::Position kPostwomansStreet{18, 8, 1};
inline constexpr game::Position kGunShop{19, 13, 1};
inline constexpr game::Position kKiosk{21, 12, 1};
inline constexpr game::Position kSecretarysFlat{22, 3, 1};
inline constexpr game::Position kRatsSewer{23, 11, 0};

}  // namespace world
