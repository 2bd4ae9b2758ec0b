// No display: the console is standard output and the keyboard standard input; graphics cannot be set.
#pragma once

#include <memory>

#include "platform/machine/backend.h"

namespace platform {

std::unique_ptr<Backend> create_terminal_backend();

}  // namespace platform
