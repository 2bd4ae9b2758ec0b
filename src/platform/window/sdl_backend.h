// The real machine: an SDL2 window showing the screen with integer scaling, the keyboard and mouse of
// that window, the real clock, the speaker and the sound player on SDL audio. Also the terminal-only
// machine used when no display can be opened.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/machine/backend.h"
#include "platform/startup/options.h"

namespace platform {

// A window backend titled `title`, or nullptr when no display can be opened. With `record` (taken over,
// closed at the end) the player's input is written to it as a script (see recorder.h).
std::unique_ptr<Backend> create_window_backend(const RunOptions& options, const std::string& title,
                                               std::FILE* record = nullptr);
// A message in a window of its own, held until the player dismisses it; nothing without a display.
void show_message_window(const std::string& title, const std::string& text);
// Standard output as the console and standard input as the keyboard; graphics cannot be set.
std::unique_ptr<Backend> create_terminal_backend();

}  // namespace platform
