// The running program's own name, without its folder (and on Windows without .exe), for messages.
#pragma once

#include <string>

namespace platform {

const char* program_short_name();
// The folder the running program's file lies in, with its separator at the end; empty when it
// cannot be read.
std::string program_folder();

}  // namespace platform
