// A file's place as a notice shows it to the player: the folder named with the file, since the game's
// folder is often one the file manager hides (~/.local/share/korvel).
#pragma once

#include <string>

namespace platform {

// `name` made absolute against the current folder, with the home folder `home` written as ~.
std::string shown_path(const std::string& name, const std::string& home);
// The same with the HOME of the environment.
std::string shown_path(const std::string& name);

}  // namespace platform
