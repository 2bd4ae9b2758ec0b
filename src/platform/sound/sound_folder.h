// The sound folder installed with the program: <prefix>/share/korvel/sounds, found from where the
// running executable lies, so that an installed game has its sounds wherever its prefix is.
#pragma once

#include <string>

namespace platform {

// The folder's path, or an empty string when the executable's own path cannot be read. Whether the
// folder exists is not checked here.
std::string installed_sound_folder();

}  // namespace platform
