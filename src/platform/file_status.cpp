/*
 * Asks the file system afresh on each call and keeps no state; a lookup that fails comes back as a
 * plain value.
 */
#include "platform/file_status.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace platform {

FileStatus file_status(const std::string& name) {
    FileStatus out;
    struct stat st {};
    // lstat looks at the name itself, so a link is noticed before stat follows it; any failure
    // here leaves the kind as missing.
    if (::lstat(name.c_str(), &st) != 0) return out;
    out.link = S_ISLNK(st.st_mode);
    if (out.link && ::stat(name.c_str(), &st) != 0) return out;  // a dangling link leads nowhere
    if (S_ISREG(st.st_mode)) {
        out.kind = FileKind::regular;
        out.size = static_cast<std::uint64_t>(st.st_size);
    } else if (S_ISDIR(st.st_mode)) {
        out.kind = FileKind::directory;
    } else {
        out.kind = FileKind::other;
    }
    return out;
}

std::string resolved_name(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::canonical(name, ec);
    return ec ? name : p.string();
}

}  // namespace platform
