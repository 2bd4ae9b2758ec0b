// A message box that a stop from outside ends. SDL shows its box on X11 from a child process and waits
// for it through any signal: SIGTERM only queued a quit nobody read while the box stood, so the program
// could be ended by SIGKILL alone.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// SDL's error box over `window`; false where the display has none (nothing was shown). While it stands,
// SIGTERM and SIGINT end the program as they end any program, and the box's child ends with it.
bool show_error_box(const std::string& title, const std::string& text, SDL_Window* window);

}  // namespace platform
