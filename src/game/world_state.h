// The world's flags and counters that the item dialogs set and the places test.
#pragma once

#include <cstdint>

namespace game {

struct WorldState {
    bool revolver_loaded = true;
    std::uint8_t matches_left = 0;
    std::int32_t money = 0;
    bool bail_paid = false;
    bool cadillac_started = false;
    bool rat_killed = false;
    bool shot_in_office = false;
    bool cigarette_death = false;
    bool littering_arrest = false;
    bool ranch_burned = false;
    bool postwoman_present = true;
};

}  // namespace game
