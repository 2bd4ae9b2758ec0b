// stdin_keys.h on POSIX systems: standard input polled, and read in raw mode while it is a terminal.
#include "platform/terminal/stdin_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

struct StdinKeys::State {};

StdinKeys::StdinKeys() = default;
StdinKeys::~StdinKeys() = default;

namespace {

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

}  // namespace

StdinKeys::Got StdinKeys::next(int timeout_ms, unsigned char& c) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return Got::nothing;
    return read_stdin_byte(c) ? Got::byte : Got::end;
}

}  // namespace platform
