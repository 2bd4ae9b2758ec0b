// The desktop's speech service: when speech-dispatcher runs, the player hears the voice, pace and pitch
// chosen for the screen reader. Its library is loaded at run time; without it, or without a service
// that answers, the embedded synthesizer speaks instead.
#pragma once

#include <memory>
#include <string>

#include "platform/speech/speech.h"

namespace platform {

// The service's socket: $SPEECHD_ADDRESS (unix_socket:PATH) or
// $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock; empty when neither names one.
std::string dispatcher_socket();

// Whether something listens on the unix socket at `path` and answers a greeting within `timeout_ms`.
bool dispatcher_answers(const std::string& path, int timeout_ms);

// A voice that speaks through the running service, set to the language's voice and, where given, to
// the settings' rate, pitch and volume (otherwise the player's own stay). Null, with why in `error`,
// when the library is missing or no service answers; it never starts a service of its own.
std::unique_ptr<Voice> open_dispatcher_voice(const VoiceSettings& settings, std::string& error);

}  // namespace platform
