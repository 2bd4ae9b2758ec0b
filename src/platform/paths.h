// Names of files in the system's own form, with UTF-8 kept UTF-8 on every system (a std::filesystem
// path made from a plain string is taken in the system's code page on Windows).
#pragma once

#include <string>

namespace platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Whether the name needs no folder before it (/x; on Windows C:\x or \\server\share\x).
bool is_absolute_path(const std::string& name);
// The name joined to the current folder and made normal (no . or .. parts); the name itself when the
// current folder cannot be had.
std::string absolute_path(const std::string& name);
// The current folder; empty when it cannot be had.
std::string current_folder();
// The last part of a name.
std::string file_name_part(const std::string& name);

}  // namespace platform
