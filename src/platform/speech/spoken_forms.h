// How a text is said rather than how it is shown (Kamenický in, Kamenický out): no "~", money in words
// ("$ 1000000" is "milion dolarů", "a million dollars"), a date with its month's name, initials by
// their letters' names ("T.K." is "té ká"), hours and per cents in words, a slash between two words
// as a pause, and the lines of a text joined into sentences, a word broken with a hyphen at a line's
// end whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// czech: Czech words; otherwise English (dates are said only in Czech).
std::string spoken_forms(std::string_view kamenicky, bool czech = true);

// A number in Czech words ("sto jedna", "dva tisíce", "milion"), Kamenický.
std::string czech_number(std::uint64_t n);

// A number in English words ("one hundred and one", "a million").
std::string english_number(std::uint64_t n);

// Where a spoken text breaks into lines: said as a space, printed as a new line by a voice that prints.
inline constexpr char kLineBreak = '\x1e';

// Adds a line of a text to what was read of it before.
void append_line(std::string& text, std::string_view line);

}  // namespace platform
