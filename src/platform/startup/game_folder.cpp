/*
 * Picks the game's folder by string work alone; for "xdg" without XDG_DATA_HOME, a home of "/"
 * gives "/.local/share/korvel", its slash not doubled.
 */
#include "platform/startup/game_folder.h"

namespace platform {

std::string game_folder_path(const std::string& dir, const std::string& xdg_data_home,
                             const std::string& home) {
    if (dir != kXdgFolder) return dir;
    if (!xdg_data_home.empty() && xdg_data_home[0] == '/') return xdg_data_home + "/korvel";
    if (home.empty()) return {};
    return home + (home.back() == '/' ? "" : "/") + ".local/share/korvel";
}

}  // namespace platform
