/*
 * Decides whether a file's bytes may stand as the move log; both dialogs ask here before they
 * write.
 */
#include "route/saved_position.h"

#include "game/position.h"
#include "world/place_table.h"

namespace route {

std::string_view loaded_part(std::string_view bytes) { return bytes.substr(0, bytes.find(kEndOfText)); }

bool is_saved_position(std::string_view bytes) {
    constexpr std::size_t kLineBytes = 8;
    if (bytes.empty() || bytes.size() > kMaxLoadBytes || bytes.size() % kLineBytes != 0) return false;
    LoggedPosition p;
    for (std::size_t at = 0; at < bytes.size(); at += kLineBytes) {
        const std::string_view line = bytes.substr(at, kLineBytes);
        p = parse_log_line(line.substr(0, 6));
        if (!game::on_grid(p.x, p.y, p.z)) return false;
        // Only the exact bytes the log writes: this also refuses "05", "+5", tabs and byte 26.
        if (line != log_line(p.x, p.y, p.z)) return false;
    }
    // p still holds the last line, and the empty test guarantees there was one. Earlier positions
    // need only lie on the grid.
    return world::find_place(p.x, p.y, p.z) != nullptr;
}

}  // namespace route
