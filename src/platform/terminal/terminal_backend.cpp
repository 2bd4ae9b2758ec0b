#include "platform/terminal/terminal_backend.h"

#include <chrono>
#include <thread>

#include "platform/keys.h"
#include "platform/terminal/console_backend.h"
#include "platform/terminal/stdin_keys.h"

namespace platform {

namespace {

class TerminalBackend final : public ConsoleBackend {
public:
    Adapter adapter() override { return Adapter::none; }
    bool open_graphics() override { return false; }
    void pump(InputSink& sink, int timeout_ms) override;
    bool audio_available() override { return false; }

private:
    StdinKeys keys_;
    bool ended_ = false;  // standard input has ended
};

void TerminalBackend::pump(InputSink& sink, int timeout_ms) {
    if (!ended_) {
        unsigned char c = 0;
        const StdinKeys::Got got = keys_.next(timeout_ms, c);
        if (got == StdinKeys::Got::byte) sink.take(InputEvent::key_of(c));
        ended_ = got == StdinKeys::Got::end;
        return;
    }
    // After the end of input every wait ends in Enter, so a program waiting for a key goes on.
    if (timeout_ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
    sink.take(InputEvent::key_of(kEnter));
}

}  // namespace

std::unique_ptr<Backend> create_terminal_backend() { return std::make_unique<TerminalBackend>(); }

}  // namespace platform
