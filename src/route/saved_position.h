// What a file must hold to be loaded as a saved position: nothing but well-formed move-log lines on
// the grid, at least one, ending on a place of the world. The rest of the game relies on it.
#pragma once

#include <cstdint>
#include <string_view>

#include "route/move_log.h"

namespace route {

// Far beyond any game played (8 bytes a move); keeps the trail and the printout quick.
inline constexpr std::uint64_t kMaxLoadBytes = 256 * 1024;

bool is_saved_position(std::string_view bytes);

}  // namespace route
