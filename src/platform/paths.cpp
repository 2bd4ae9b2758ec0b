/*
 * Answers questions about file names by turning UTF-8 into std::filesystem paths and the results
 * back. Where the current folder is needed, an error code picks a fallback value instead of an
 * exception.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path from_utf8(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string to_utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

bool is_absolute_path(const std::string& name) { return !name.empty() && from_utf8(name).is_absolute(); }

std::string absolute_path(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(from_utf8(name), ec);
    // Works on the text alone: "a/../b" becomes "b" even when a is a link.
    return ec ? name : to_utf8(full.lexically_normal());
}

std::string current_folder() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::string() : to_utf8(here);
}

std::string file_name_part(const std::string& name) { return to_utf8(from_utf8(name).filename()); }

}  // namespace platform
