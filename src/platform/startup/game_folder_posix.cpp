// The game's folder entered on POSIX systems: made like mkdir -p, the home folder from $HOME or the
// password database.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/startup/game_folder.h"

namespace platform {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// mkdir -p: each missing folder of the path is made; an existing one is left as it is.
int make_folders(const std::string& path) {
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (at == std::string::npos) break;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string enter_game_folder(const std::string& dir) {
    std::string home = env("HOME");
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
