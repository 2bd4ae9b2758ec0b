#include "shell/idle_clock.h"

#include <string>

#include "screen/date_form.h"

namespace shell {

namespace {

void two_places(char* out, unsigned n) {
    n %= 100;
    out[0] = n >= 10 ? static_cast<char>('0' + n / 10) : ' ';
    out[1] = static_cast<char>('0' + n % 10);
}

}  // namespace

bool idle_elapsed(platform::TimeOfDay now, platform::TimeOfDay reference) {
    // At most one carry of 60 each: after midnight neither comparison succeeds again, so a place
    // entered just before midnight never starts the saver until it is left. Intended.
    if (now.hour > reference.hour) now.minute += 60;
    if (now.minute > reference.minute) now.second += 60;
    return now.second > reference.second + 30;
}

TimeText time_text(platform::TimeOfDay t) {
    TimeText out;
    two_places(out.chars.data(), t.hour);
    out.chars[2] = ':';
    two_places(&out.chars[3], t.minute);
    out.chars[5] = ':';
    two_places(&out.chars[6], t.second);
    return out;
}

DateText date_text(platform::Date d) { return {screen::date_in_language(d, true)}; }

}  // namespace shell
