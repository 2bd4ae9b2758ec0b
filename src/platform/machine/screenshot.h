// The screenshot key: F12 is never handed to the program; it saves the screen as it looks into the
// current folder (the game's folder) as korvel-YYYYMMDD-HHMMSS.png, a counter added when that name is
// taken, and says so on standard output, in the transcript and beside the screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine/backend.h"

namespace platform {

// The file name for a screenshot taken at `now`; `taken` tells whether a name is in use already.
std::string screenshot_name(const WallClock& now, bool (*taken)(const std::string&));

// Saves the screen as it looks at `now`; the file's name, or empty when it could not be written (the
// reason then on standard error).
std::string save_screenshot(Machine& m, const WallClock& now);

}  // namespace platform
