// Calendar arithmetic for clocks that count milliseconds from a start time: the headless run's virtual
// clock and the recorded window run's clock, which must read the same at the same count.
#pragma once

#include <cstdint>

namespace platform {

struct TimeOfDay {
    unsigned hour = 0, minute = 0, second = 0, hundredths = 0;
};

struct Date {
    int year = 1993, month = 1, day = 1;
    int weekday = 5;  // 0 is Sunday
};

struct WallClock {
    Date date;
    TimeOfDay time;
};

// The date and time `ms` milliseconds after `start` (proleptic Gregorian, weekday computed).
WallClock clock_after(const WallClock& start, std::int64_t ms);
// The system's local time now.
WallClock local_wall_clock();

}  // namespace platform
