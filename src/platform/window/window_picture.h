// The screen shown in a window through the window's own surface: the 640×480 picture scaled by the
// largest whole factor that fits, centred on black. SDL backs the surface with shared memory on X11,
// or with a renderer's texture where acceleration is chosen (see choose_window_acceleration).
#pragma once

#include <SDL.h>

#include "platform/machine/screen_image.h"
#include "platform/window/caption_strip.h"

namespace platform {

// Sets, as a default the user's own SDL variables override, whether the window's surface goes through
// an accelerated renderer: only on a machine with a graphics card's render node and a local display,
// or where SDL_RENDER_DRIVER names a renderer. Called before the window is made.
void choose_window_acceleration();

class WindowPicture {
public:
    explicit WindowPicture(SDL_Window* window) : window_(window) {}

    // Draws the machine's screen into the window's surface and shows it, with the strip of captions
    // under it when there is one (as wide as the picture, scaled with it); false when the surface
    // cannot be had.
    bool show(Machine& m, const CaptionStrip::Image* strip = nullptr);
    // The surface's size in pixels, which window coordinates are scaled to; false before one exists.
    bool output_size(int& w, int& h);
    // Where the last show put the picture, in surface pixels.
    const SDL_Rect& rect() const { return rect_; }

private:
    SDL_Window* window_;
    SDL_Rect rect_{0, 0, kScreenWidth, kScreenHeight};
};

}  // namespace platform
