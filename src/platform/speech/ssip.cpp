/*
 * Talks to a speech service over a non-blocking unix stream socket, one reply read for each
 * message sent. command() sends a line and read_reply() gathers the answer through read_line(),
 * which cuts lines out of buffer_, where bytes received past a line's end wait for the next call.
 * speak() makes two such exchanges, one for SPEAK and one for the body built by ssip_body().
 * Replies are matched to commands by order alone, so each must be read before the next command
 * goes out.
 */
#include "platform/speech/ssip.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for `events` until the deadline; false on a timeout or an error of the socket.
bool wait_until(int fd, short events, Clock::time_point deadline) {
    // The time left is worked out afresh on each turn, so signals that interrupt poll do not
    // lengthen the wait.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        // A hang-up counts as ready: the recv that follows still gets the bytes left in the
        // socket, then the 0 that means closed.
        return (p.revents & (events | POLLHUP)) != 0 && (p.revents & (POLLERR | POLLNVAL)) == 0;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::unique_ptr<SsipConnection> SsipConnection::open(const std::string& path,
                                                     std::chrono::milliseconds timeout, std::string& error) {
    sockaddr_un address{};
    // The path must leave room for its terminating zero, which the memcpy below copies too.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        error = "no socket to connect to";
        return nullptr;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int why = errno;
        int pending = 0;
        socklen_t size = sizeof(pending);
        // A non-blocking connect may finish later: the socket turns writable and SO_ERROR then
        // holds the outcome, 0 for success. When the wait runs out, pending stays 0 and the first
        // errno is reported.
        const bool connected = (why == EINPROGRESS || why == EAGAIN) &&
                               wait_until(fd, POLLOUT, Clock::now() + timeout) &&
                               ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 && pending == 0;
        if (!connected) {
            error = std::string("cannot connect: ") + std::strerror(pending ? pending : why);
            ::close(fd);
            return nullptr;
        }
    }
    return std::unique_ptr<SsipConnection>(new SsipConnection(fd, timeout));
}

SsipConnection::~SsipConnection() { ::close(fd_); }

bool SsipConnection::send_all(std::string_view bytes, Clock::time_point deadline, std::string& error) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE, which by
        // default ends the process. A send may take only part of the bytes; the rest goes out on
        // the next turn.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_until(fd_, POLLOUT, deadline))
            continue;
        error = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK
                    ? std::string("cannot send: ") + std::strerror(errno)
                    : "it takes nothing in time";
        return false;
    }
    return true;
}

bool SsipConnection::read_line(std::string& line, Clock::time_point deadline, std::string& error) {
    for (;;) {
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            // Tested here as well as on an unfinished line below, since one recv can bring both
            // the excess bytes and the line's end.
            if (end > kMaxLine) break;
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (buffer_.size() > kMaxLine) break;
        if (!wait_until(fd_, POLLIN, deadline)) {
            error = "it does not answer in time";
            return false;
        }
        char chunk[4096];
        const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), 0);
        if (n == 0) {
            error = "it closed the connection";
            return false;
        }
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            error = std::string("cannot read: ") + std::strerror(errno);
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    error = "it answers with an over-long line";
    return false;
}

bool SsipConnection::read_reply(SsipReply& reply, std::string& error) {
    // One deadline covers the whole reply, so a service that sends a line now and then cannot
    // stretch it.
    const auto deadline = Clock::now() + timeout_;
    reply = {};
    std::string line;
    for (std::size_t lines = 0; lines < kMaxLines; ++lines) {
        if (!read_line(line, deadline, error)) return false;
        // "NNN-data" goes on, "NNN text" ends the reply.
        if (line.size() < 4 || !is_digit(line[0]) || !is_digit(line[1]) || !is_digit(line[2]) ||
            (line[3] != '-' && line[3] != ' ')) {
            error = "it answers with a malformed line";
            return false;
        }
        if (line[3] == '-') {
            reply.data.push_back(line.substr(4));
            continue;
        }
        reply.code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
        if (reply.code >= 200 && reply.code < 300) return true;
        error = "it answers " + line.substr(0, 80);
        return false;
    }
    error = "it answers with too many lines";
    return false;
}

bool SsipConnection::command(std::string_view line, SsipReply& reply, std::string& error) {
    std::string bytes(line);
    bytes += "\r\n";
    return send_all(bytes, Clock::now() + timeout_, error) && read_reply(reply, error);
}

bool SsipConnection::speak(std::string_view utf8, std::string& error) {
    SsipReply reply;
    if (!command("SPEAK", reply, error)) return false;
    // The body goes out only after SPEAK got a 2xx reply. Two sends and two replies each have the
    // full timeout_, so the call may last up to four times that.
    return send_all(ssip_body(utf8) + ".\r\n", Clock::now() + timeout_, error) && read_reply(reply, error);
}

bool SsipConnection::quiet(std::string& error) {
    pollfd p{fd_, POLLIN, 0};
    if (buffer_.empty() && (::poll(&p, 1, 0) != 1 || p.revents == 0)) return true;
    char c = 0;
    // MSG_PEEK leaves the byte in the socket. Bytes already in buffer_ count as 1, talk nobody
    // asked for, and the socket is not read.
    const ssize_t n = buffer_.empty() ? ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) : 1;
    error = n == 0 ? "it closed the connection" : n < 0 ? "its connection failed" : "it speaks out of turn";
    return false;
}

// ".a\nb" becomes "..a\r\nb\r\n". The result ends with CR LF even for an empty text, so that the
// dot speak() adds stands on a line of its own.
std::string ssip_body(std::string_view utf8) {
    std::string out;
    bool line_start = true;
    for (const char c : utf8) {
        if (c == '\n') {
            out += "\r\n";
            line_start = true;
            continue;
        }
        if (line_start && c == '.') out += '.';
        line_start = false;
        // Without the cast, the bytes of a multi-byte UTF-8 letter would be negative where char is
        // signed, and would turn into spaces.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    if (!line_start || out.empty()) out += "\r\n";
    return out;
}

std::vector<std::string> ssip_sentences(std::string_view utf8) {
    std::vector<std::string> pieces;
    std::string piece;
    auto finish = [&] {
        const std::size_t first = piece.find_first_not_of(' ');
        const std::size_t last = piece.find_last_not_of(' ');
        if (first != std::string::npos) pieces.push_back(piece.substr(first, last - first + 1));
        piece.clear();
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\n') {
            finish();
            continue;
        }
        piece += c;
        // "Ano. Ne" is cut into "Ano." and "Ne", while "3.5" stays whole and "..." is cut only
        // after its last dot. The space stays for the next piece, where finish() trims it.
        if ((c == '.' || c == '!' || c == '?') && i + 1 < utf8.size() && utf8[i + 1] == ' ') finish();
    }
    finish();
    return pieces;
}

}  // namespace platform
