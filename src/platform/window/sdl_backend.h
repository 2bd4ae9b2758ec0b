// The real machine: an SDL2 window showing the screen with integer scaling, the keyboard and mouse of
// that window, the real clock, the speaker and the sound player on SDL audio.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/machine/backend.h"

namespace platform {

struct WindowSettings {
    std::string title;
    std::optional<int> scale;  // none: the largest that fits the display
    bool fullscreen = false;
    bool captions = false;  // a strip of captions under the picture
};

// A window backend, or nullptr when no display can be opened.
std::unique_ptr<Backend> create_window_backend(const WindowSettings& settings);

}  // namespace platform
