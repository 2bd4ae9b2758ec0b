/*
 * Works out the game's folder, makes it where missing and moves the process into it.
 * enter_game_folder gathers the environment, game_folder_path chooses a path from those values
 * alone, and make_folders creates it. A failure at any step comes back as text.
 */
#include "platform/startup/game_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// mkdir -p: each missing folder of the path is made; an existing one is left as it is.
int make_folders(const std::string& path) {
    // Starting at 1 passes over a leading slash: "/a/b" makes "/a", then the whole path once find
    // returns npos, which ends the loop.
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (at == std::string::npos) break;
    }
    // mkdir also gives EEXIST for a plain file, so the final path is checked to be a folder.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string game_folder_path(const std::string& dir, const std::string& xdg_data_home,
                             const std::string& home) {
    if (dir != kXdgFolder) return dir;
    if (!xdg_data_home.empty() && xdg_data_home[0] == '/') return xdg_data_home + "/korvel";
    if (home.empty()) return {};
    return home + (home.back() == '/' ? "" : "/") + ".local/share/korvel";
}

std::string enter_game_folder(const std::string& dir) {
    std::string home = env("HOME");
    // Without HOME, the user's entry in the password database is asked.
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    const std::string path = game_folder_path(dir, env("XDG_DATA_HOME"), home);
    if (path.empty()) return "no home folder to put the game's folder in";
    if (const int error = make_folders(path)) return path + ": " + std::strerror(error);
    if (chdir(path.c_str()) != 0) return path + ": " + std::strerror(errno);
    return {};
}

}  // namespace platform
