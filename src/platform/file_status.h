// What a name in the file system stands for, looked at before a saved position is written or read:
// whether it is there, a plain file, a directory or something else (a device, a pipe), whether the
// name itself is a symbolic link, and how long it is.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class FileKind { missing, regular, directory, other };

struct FileStatus {
    FileKind kind = FileKind::missing;  // of what the name leads to, links followed
    bool link = false;                  // the name itself is a symbolic link
    std::uint64_t size = 0;             // of a regular file
};

FileStatus file_status(const std::string& name);
// The name with every symbolic link resolved; the name itself when that fails.
std::string resolved_name(const std::string& name);

}  // namespace platform
