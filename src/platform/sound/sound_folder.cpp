#include "platform/sound/sound_folder.h"

#include <unistd.h>

// The build gives the way from the installed programs' folder to the sound folder; a guess here would
// hide an install layout the build no longer tells. The page packs its own set beside the program.
#if !defined(__EMSCRIPTEN__) && !defined(KORVEL_SOUNDS_FROM_PROGRAM)
#error "KORVEL_SOUNDS_FROM_PROGRAM is set by CMakeLists.txt on this file"
#endif

namespace platform {

std::string installed_sound_folder() {
#ifdef __EMSCRIPTEN__
    return "/sounds";  // the page's own set, packed beside the program (see web/web.cmake)
#else
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return exe.substr(0, slash + 1) + KORVEL_SOUNDS_FROM_PROGRAM;
#endif
}

}  // namespace platform
