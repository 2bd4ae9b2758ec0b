#include "platform/terminal/text_backend.h"

namespace platform {

// The console's keys are not read as a terminal's yet: --text says so and ends.
TextTerminal create_text_terminal() { return {}; }

}  // namespace platform
