// The speech service's text protocol over its unix socket: a command is one line, its reply one or
// more numbered lines. Every call is bounded in time and in what it reads, so a service that stalls,
// drips, garbles or closes ends the call with a reason instead of holding its caller.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SsipReply {
    int code = 0;                   // 2xx is success
    std::vector<std::string> data;  // the lines before the last ("251-60": "60")
};

class SsipConnection {
public:
    static constexpr std::size_t kMaxLine = 4096, kMaxLines = 64;

    // Null, with why in `error`, when nothing listens at `path` within the time.
    static std::unique_ptr<SsipConnection> open(const std::string& path, std::chrono::milliseconds timeout,
                                                std::string& error);
    ~SsipConnection();
    SsipConnection(const SsipConnection&) = delete;
    SsipConnection& operator=(const SsipConnection&) = delete;

    // Sends one command line and reads its reply within the connection's time; false, with why in
    // `error`, on a timeout, a closed socket, a malformed or an over-long reply, or a code that is
    // no success.
    bool command(std::string_view line, SsipReply& reply, std::string& error);
    // Whether the service, asked nothing, still says nothing and is still there; false with why.
    bool quiet(std::string& error);
    // Has a text spoken (SPEAK, its lines, the lone dot).
    bool speak(std::string_view utf8, std::string& error);

private:
    SsipConnection(int fd, std::chrono::milliseconds timeout) : fd_(fd), timeout_(timeout) {}
    bool send_all(std::string_view bytes, std::chrono::steady_clock::time_point deadline, std::string& error);
    bool read_line(std::string& line, std::chrono::steady_clock::time_point deadline, std::string& error);
    bool read_reply(SsipReply& reply, std::string& error);

    int fd_;
    std::chrono::milliseconds timeout_;
    std::string buffer_;  // read and not yet taken
};

// The text as a message's body: lines ended by CR LF, a line's leading dot doubled so that no line of
// the text ends the message, other control codes as spaces.
std::string ssip_body(std::string_view utf8);

// The text cut into the pieces that are sent one by one, so that the first is heard at once: after
// each sentence's end (. ! ? followed by a space) and at each line break; none is empty.
std::vector<std::string> ssip_sentences(std::string_view utf8);

}  // namespace platform
