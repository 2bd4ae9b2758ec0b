// What a file must hold to be loaded as a saved position: nothing but well-formed move-log lines on
// the grid, at least one, ending on a place of the world. The rest of the game relies on it.
#pragma once

#include <cstdint>
#include <string_view>

#include "route/move_log.h"

namespace route {

// Half a million moves (8 bytes a move), far beyond any game played, and still little memory; the
// save refuses a longer log, so whatever it writes loads.
inline constexpr std::uint64_t kMaxLoadBytes = 4 * 1024 * 1024;

// A byte 26 ends a text file where saved positions come from: copies stop there, and files of that
// time may carry one after their last line.
inline constexpr char kEndOfText = 26;

// The part of a file's bytes that a load copies: all of them up to the first byte 26.
std::string_view loaded_part(std::string_view bytes);
bool is_saved_position(std::string_view bytes);

}  // namespace route
