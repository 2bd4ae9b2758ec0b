// The size a window really has on the display server, which can differ from what SDL believes when a
// size change SDL announced never happened (a fullscreen request no window manager carried out).
#pragma once

struct SDL_Window;

namespace platform {

// The window's real size in pixels; false where the display server cannot be asked.
bool real_window_size(SDL_Window* window, int& width, int& height);

}  // namespace platform
