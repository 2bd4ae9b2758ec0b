// The running program's own name, without its folder (and on Windows without .exe), for messages.
#pragma once

namespace platform {

const char* program_short_name();

}  // namespace platform
