// The text-mode intro both programs open with, and the switch to 640×480 graphics in 16 colours with
// its refusals (no VGA, no graphics mode).
#pragma once

#include "platform/machine/machine.h"

namespace screen {

// Where the viewer differs from the game.
struct StartupVariant {
    int colour_after_intro;         // text colour once a key other than Q was pressed
    const char* font_failure_line;  // start of the line for a font that cannot be registered
};

inline constexpr StartupVariant kGameStartup{15, "Program nenasel graficky "};
inline constexpr StartupVariant kViewerStartup{7, "Program nenasel grafický "};

// Returns when a key other than Q or q was pressed; otherwise ends the program with exit code 1.
void text_intro(platform::Machine& m, const StartupVariant& variant);
// Returns in graphics mode; otherwise writes why and ends the program with exit code 1.
void graphics_startup(platform::Machine& m, const StartupVariant& variant);

}  // namespace screen
