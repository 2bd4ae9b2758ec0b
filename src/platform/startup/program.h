// The frame of both programs: parses the long options, builds the machine (headless with a script, a
// window, or the terminal alone), runs the program's body and turns its end into an exit code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace platform {

using ProgramBody = std::function<void(Machine& machine, const std::vector<std::string>& parameters)>;

// The window's title (UTF-8), asked for once the language is chosen.
using WindowTitle = std::function<std::string()>;

// Returns the process exit code. `program` names the program in messages and in --help; the window
// bears `window_title`. A program that `holds_folder` keeps its files in the game's folder: it runs
// only while no other such program does there (exit code kFolderBusyExitCode otherwise).
int run_program(
    int argc, char** argv, const std::string& program, const ProgramBody& body,
    const WindowTitle& window_title = [] { return std::string("Korvel"); }, bool holds_folder = false);

}  // namespace platform
