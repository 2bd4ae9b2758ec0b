// What must hold after every run of the soak, whatever the script did: an exit code the game
// documents, no signal, no time-out, no sanitizer report, and files in a shape the game can write.
#pragma once

#include <filesystem>
#include <string>

#include "process.h"
#include "soak_case.h"

namespace soak {

// The first fault found in the run, or "" when there is none.
std::string check_run(const SoakCase& c, const harness::Ending& ending, const std::filesystem::path& dir);

// Whether `log` is a move log the game can have written: whole lines `%2d%2d%2d\r\n` on the grid; it
// starts either with the start line or with the bytes of one of `loadable` (a load replaces the log
// with those), and every line after that is a place equal to, or one step from, the line before it.
// Returns "" or what is wrong.
std::string check_log(const std::string& log, const std::vector<std::string>& loadable);

}  // namespace soak
