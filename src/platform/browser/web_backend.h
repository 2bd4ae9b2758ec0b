// The machine in a web browser (built only with emscripten): the screen on a <canvas>, the keyboard
// and pointer of the page, the browser's clock, the speaker and the sound player on Web Audio. Waits
// yield to the browser, so an idle tab costs next to nothing. Its JavaScript half is web_backend.js.
#pragma once

#include <memory>

#include "platform/machine/backend.h"

namespace platform {

std::unique_ptr<Backend> create_web_backend();

}  // namespace platform
