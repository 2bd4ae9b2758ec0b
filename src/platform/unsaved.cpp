/*
 * Looks for a byte-for-byte copy of the log in the current folder, after ruling out a log without
 * moves.
 */
#include "platform/unsaved.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool unsaved_moves(const std::string& log_name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(log_name, ec)) return false;
    const std::string log = bytes_of(log_name);
    if (std::count(log.begin(), log.end(), '\n') <= 1) return false;
    for (const fs::directory_entry& e : fs::directory_iterator(".", ec)) {
        // The log would match itself; it is skipped by its bare name, so log_name must carry no
        // folder.
        if (e.path().filename() == log_name || !e.is_regular_file(ec)) continue;
        // The cheap size test comes first, so only files of equal length are read.
        if (e.file_size(ec) == log.size() && !ec && bytes_of(e.path()) == log) return false;
    }
    return true;
}

}  // namespace platform
