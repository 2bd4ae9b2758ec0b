// The clock arithmetic of the screen saver: when a place has been idle long enough, and the time and
// date texts the saver shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace shell {

// True once now lies more than 30 seconds past the reference, counted the saver's way.
bool idle_elapsed(platform::TimeOfDay now, platform::TimeOfDay reference);

// "hh:mm:ss" and "dd.mm.yyyy" (in the language's form), each number of two places right-aligned with a space (" 9: 5: 3").
struct TimeText {
    std::array<char, 8> chars{};
    std::string_view view() const { return {chars.data(), chars.size()}; }
};
struct DateText {
    std::string text;  // ten characters in Czech; a translation's form may be longer
    std::string_view view() const { return text; }
};

TimeText time_text(platform::TimeOfDay t);
DateText date_text(platform::Date d);

}  // namespace shell
