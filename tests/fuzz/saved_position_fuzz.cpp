// Any bytes offered for loading: what the check lets through is whole log lines exactly as the game
// writes them, on the grid, ending on a place; the part a load copies stops at a byte 26.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "route/move_log.h"
#include "route/saved_position.h"
#include "world/place_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view part = route::loaded_part(bytes);
    FUZZ_CHECK(part.find(route::kEndOfText) == std::string_view::npos);
    FUZZ_CHECK(bytes.substr(0, part.size()) == part);
    FUZZ_CHECK(part.size() == bytes.size() || bytes[part.size()] == route::kEndOfText);
    if (!route::is_saved_position(part)) return 0;
    FUZZ_CHECK(!part.empty() && part.size() % 8 == 0 && part.size() <= route::kMaxLoadBytes);
    route::LoggedPosition p;
    for (std::size_t at = 0; at < part.size(); at += 8) {
        p = route::parse_log_line(part.substr(at, 6));
        FUZZ_CHECK(p.x >= 1 && p.x <= 24 && p.y >= 1 && p.y <= 13 && (p.z == 0 || p.z == 1));
        FUZZ_CHECK(route::log_line(p.x, p.y, p.z) == part.substr(at, 8));
    }
    FUZZ_CHECK(world::find_place(p.x, p.y, p.z) != nullptr);
    return 0;
}
