#include "platform/program_name.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

const char* program_short_name() { return program_invocation_short_name; }

std::string program_folder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace platform
