/*
 * Advances a start time by a millisecond count, and reads the system's local time into the same
 * struct. clock_after turns the start date into a day number, adds the whole days and converts
 * back. It depends on its arguments alone, so equal counts from one start read the same.
 */
#include "platform/civil_clock.h"

#include <sys/time.h>

#include <ctime>

namespace platform {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March, so a leap day comes last and shifts no later month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Date civil_from_days(std::int64_t z) {
    z += 719468;
    // Division truncates towards zero, so a negative z is lowered first to get the floor.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    const std::int64_t days = z - 719468;
    // Day 0 gives 11 % 7 = 4, Thursday; the extra 7 keeps days before 1970 from going negative.
    const int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return Date{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), weekday};
}

}  // namespace

WallClock clock_after(const WallClock& start, std::int64_t ms) {
    const std::int64_t start_day = days_from_civil(start.date.year, static_cast<unsigned>(start.date.month),
                                                   static_cast<unsigned>(start.date.day));
    const std::int64_t start_ms_of_day =
        ((start.time.hour * 60LL + start.time.minute) * 60LL + start.time.second) * 1000LL +
        start.time.hundredths * 10LL;
    const std::int64_t total = start_ms_of_day + ms;
    // The total must not be negative. 23:59:59.50 plus 600 ms is 86400100: one day carried, 100 ms
    // left, so 00:00:00.10.
    const std::int64_t day = start_day + total / 86400000;
    const std::int64_t in_day = total % 86400000;
    WallClock c;
    c.date = civil_from_days(day);
    c.time.hour = static_cast<unsigned>(in_day / 3600000);
    c.time.minute = static_cast<unsigned>(in_day / 60000 % 60);
    c.time.second = static_cast<unsigned>(in_day / 1000 % 60);
    c.time.hundredths = static_cast<unsigned>(in_day / 10 % 100);
    return c;
}

WallClock local_wall_clock() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    std::tm tm{};
    // Seconds and hundredths both come from the one reading, so they agree.
    const std::time_t t = tv.tv_sec;
    localtime_r(&t, &tm);
    WallClock c;
    c.date = Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
    c.time = TimeOfDay{static_cast<unsigned>(tm.tm_hour), static_cast<unsigned>(tm.tm_min),
                       static_cast<unsigned>(tm.tm_sec), static_cast<unsigned>(tv.tv_usec / 10000)};
    return c;
}

}  // namespace platform
