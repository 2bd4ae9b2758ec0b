// The desktop's speech service: when speech-dispatcher runs, the player hears the voice, pace and pitch
// chosen for the screen reader. It is spoken to in its own text protocol by a client of ours, from a
// thread of its own and with every answer awaited for a bounded time: a service that stalls, garbles
// or goes away is left for the embedded synthesizer, and the game goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/speech/speech.h"

namespace platform {

// The service's socket: $SPEECHD_ADDRESS (unix_socket:PATH) or
// $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock; empty when neither names one.
std::string dispatcher_socket();

// Whether something listens on the unix socket at `path` and answers a greeting within `timeout_ms`.
bool dispatcher_answers(const std::string& path, int timeout_ms);

// What speaks when the service does not.
struct ServiceFallback {
    std::function<std::unique_ptr<Voice>()> open;  // the embedded synthesizer, heard through mix()
    // The service stopped answering, for the reason given: told once, and the audio output opened.
    std::function<void(const std::string& why)> tell;
};

// A voice that speaks through the running service, set to the language's voice and, where given, to
// the settings' rate, pitch and volume (otherwise the player's own stay). Null, with why in `error`,
// when no service answers at `socket`; it never starts a service of its own. Once the service fails,
// the fallback speaks, first saying that the service stopped answering.
std::unique_ptr<Voice> open_dispatcher_voice(const std::string& socket, const VoiceSettings& settings,
                                             ServiceFallback fallback, std::string& error);

// The fallback's voice, saying before its first utterance that the service is not running; null when
// the fallback cannot speak either.
std::unique_ptr<Voice> service_missing_voice(ServiceFallback fallback);

}  // namespace platform
