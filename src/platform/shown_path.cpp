#include "platform/shown_path.h"

#include <cstdlib>

#include "platform/paths.h"

namespace platform {

std::string shown_path(const std::string& name, const std::string& home) {
    std::string path = absolute_path(name);
    std::string base = home;
    while (base.size() > 1 && base.back() == kPathSeparator) base.pop_back();
    // Only a whole folder of the path: /home/ann is not the home of /home/anna/x.
    if (base.size() > 1 && path.size() > base.size() && path.compare(0, base.size(), base) == 0 &&
        path[base.size()] == kPathSeparator)
        return "~" + path.substr(base.size());
    return path;
}

std::string shown_path(const std::string& name) {
    const char* home = std::getenv("HOME");
    return shown_path(name, home ? home : "");
}

}  // namespace platform
