// Whether a move log holds moves that no saved position in its folder keeps: a save is a copy of the
// log, so the log differs from every other file of the folder then.
#pragma once

#include <string>

namespace platform {

// False for a log of one line (no move) or none; true when no other regular file of the current folder
// has the log's bytes.
bool unsaved_moves(const std::string& log_name);

}  // namespace platform
