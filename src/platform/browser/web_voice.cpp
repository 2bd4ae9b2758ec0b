#include "platform/browser/web_voice.h"

#include <emscripten.h>

#include <string>

namespace platform {

namespace {

EM_JS(void, web_say, (const char* utf8), { Module.korvelWeb.say(UTF8ToString(utf8)); });
EM_JS(void, web_cut, (), { Module.korvelWeb.cutSpeech(); });

class WebVoice final : public Voice {
public:
    void speak(std::string_view utf8) override {
        web_cut();
        web_say(std::string(utf8).c_str());
    }
    // The browser's speech queues what it is given: what the game says unasked waits its turn.
    void speak_after(std::string_view utf8) override { web_say(std::string(utf8).c_str()); }
    void cut() override { web_cut(); }
    void set_rate(int) override {}  // the browser's voice keeps the reader's pace
    void mix(std::int16_t*, int, int) override {}
};

}  // namespace

std::unique_ptr<Voice> create_web_voice() { return std::make_unique<WebVoice>(); }

}  // namespace platform
