// The page's voice: each utterance goes to the page as text, for its live region (the browser's
// screen reader reads it) and, where the browser has a Czech voice, its speech synthesis.
#pragma once

#include <memory>

#include "platform/speech/speech.h"

namespace platform {

std::unique_ptr<Voice> create_web_voice();

}  // namespace platform
