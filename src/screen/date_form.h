// The date as the game's language writes it.
#pragma once

#include <string>

#include "platform/civil_clock.h"

namespace screen {

// The date in the form the catalogue gives "DD.MM.RRRR" (day, month, year and their separators; a
// translation may reorder them, "MM/DD/YYYY"). Padded, day and month take two places right-aligned
// with a space, as the screen saver shows them (" 5. 3.1993"); else each number is in its shortest
// form, as the date panel shows it ("21.12.1993").
std::string date_in_language(const platform::Date& d, bool padded);

}  // namespace screen
