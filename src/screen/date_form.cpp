/*
 * Builds the date by walking the translated pattern, putting a number for each run of a date
 * letter and copying the separators.
 */
#include "screen/date_form.h"

#include <string_view>

#include "platform/kamenicky.h"
#include "platform/language.h"

namespace screen {

using namespace platform::literals;

namespace {

std::string number(int n, bool padded) {
    if (!padded) return std::to_string(n);
    // Two places at most: 5 becomes " 5" and 21 stays "21".
    const std::string digits = std::to_string(n % 100);
    return digits.size() < 2 ? " " + digits : digits;
}

}  // namespace

std::string date_in_language(const platform::Date& d, bool padded) {
    const std::string_view form = platform::tr("DD.MM.RRRR"_k);
    std::string out;
    // Advances by whole runs, so "DD" gives the day once, just as a single "D" would.
    for (std::size_t i = 0; i < form.size();) {
        const char c = form[i];
        std::size_t run = 1;
        while (i + run < form.size() && form[i + run] == c) ++run;
        if (c == 'D') out += number(d.day, padded);
        else if (c == 'M') out += number(d.month, padded);
        else if (c == 'R' || c == 'Y') out += std::to_string(padded ? d.year % 10000 : d.year);
        else out.append(run, c);
        i += run;
    }
    return out;
}

}  // namespace screen
