// The game's folder: where it keeps korvel.cfg, saved positions, screenshots and looks for sound files.
// By default the folder the program was started in; --dir=DIR names one, --dir=xdg the player's data
// folder ($XDG_DATA_HOME/korvel, else ~/.local/share/korvel; on Windows %LOCALAPPDATA%\korvel), which
// the menu entry uses.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kXdgFolder = "xdg";

// The folder a --dir value stands for on POSIX systems. `xdg_data_home` and `home` are the
// environment's values (empty when unset); an XDG value that is not an absolute path is ignored, as the
// XDG rules ask. Empty when no folder can be named (xdg without XDG_DATA_HOME or HOME).
std::string game_folder_path(const std::string& dir, const std::string& xdg_data_home,
                             const std::string& home);

// Creates the folder (and the folders above it) when missing and makes it the current directory, so
// that every file name the game opens is taken inside it. An empty string on success, else the reason.
std::string enter_game_folder(const std::string& dir);

}  // namespace platform
