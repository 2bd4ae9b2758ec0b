// How a text is said rather than how it is shown (Kamenický in, Kamenický out): no "~", money in words
// ("$ 1000000" is "milion dolarů"), a date with its month's name, a dot between initials as a pause,
// and the lines of a text joined into sentences, a word broken with a hyphen at a line's end whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// czech: amounts and dates in Czech words; otherwise only the tilde, initials and line joins.
std::string spoken_forms(std::string_view kamenicky, bool czech = true);

// A number in Czech words ("sto jedna", "dva tisíce", "milion"), Kamenický.
std::string czech_number(std::uint64_t n);

// Adds a line of a text to what was read of it before.
void append_line(std::string& text, std::string_view line);

}  // namespace platform
