// Calendar arithmetic for clocks that count milliseconds from a start time: the headless run's virtual
// clock and the recorded window run's clock, which must read the same at the same count.
#pragma once

#include <cstdint>

#include "platform/machine/backend.h"

namespace platform {

// The date and time `ms` milliseconds after `start` (proleptic Gregorian, weekday computed).
WallClock clock_after(const WallClock& start, std::int64_t ms);

}  // namespace platform
