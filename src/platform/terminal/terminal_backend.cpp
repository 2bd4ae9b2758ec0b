#include "platform/terminal/terminal_backend.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/keys.h"

namespace platform {

namespace {

class TerminalBackend final : public Backend {
public:
    Adapter adapter() override { return Adapter::none; }
    bool open_graphics() override { return false; }
    void pump(InputSink& sink, int timeout_ms) override;
    bool present(Machine&, bool) override { return true; }  // the console writes to standard output itself
    std::int64_t ticks_ms() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    WallClock wall_clock() override { return local_wall_clock(); }
    void speaker(int) override {}
    bool audio_available() override { return false; }
    void play(const SoundClip&) override {}

private:
    bool ended_ = false;  // standard input has ended
};

// Reads one byte of standard input, in raw mode on a terminal; false at its end.
bool read_stdin_byte(unsigned char& c) {
    termios saved{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return n == 1;
}

void TerminalBackend::pump(InputSink& sink, int timeout_ms) {
    // After the end of input every wait ends in Enter, so a program waiting for a key goes on.
    if (ended_) {
        if (timeout_ms <= 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
        sink.take(InputEvent::key_of(kEnter));
        return;
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return;
    unsigned char c = 0;
    if (read_stdin_byte(c)) sink.take(InputEvent::key_of(c));
    else ended_ = true;
}

}  // namespace

std::unique_ptr<Backend> create_terminal_backend() { return std::make_unique<TerminalBackend>(); }

}  // namespace platform
