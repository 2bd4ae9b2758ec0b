// The desktop's speech service is speech-dispatcher, which Linux alone has: on Windows the embedded
// synthesizer always speaks.
#include "platform/speech/dispatcher.h"

namespace platform {

std::string dispatcher_socket() { return {}; }

bool dispatcher_answers(const std::string&, int) { return false; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the header's signature; nothing is kept here
std::unique_ptr<Voice> open_dispatcher_voice(const std::string&, const VoiceSettings&, ServiceFallback,
                                             std::string& error) {
    error = "speech-dispatcher is Linux only";
    return nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above
std::unique_ptr<Voice> service_missing_voice(ServiceFallback) { return nullptr; }

}  // namespace platform
