#include "platform/terminal/text_backend.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/kamenicky.h"
#include "platform/terminal/console_backend.h"
#include "platform/terminal/terminal_keys.h"

namespace platform {

namespace {

volatile std::sig_atomic_t g_stop = 0;  // SIGTERM, SIGHUP or SIGINT came
extern "C" void on_stop_signal(int) { g_stop = 1; }

// The terminal's encoding, from the locale's character type as the environment sets it.
std::string terminal_codeset() {
    const locale_t l = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!l) return "ANSI_X3.4-1968";
    std::string codeset = nl_langinfo_l(CODESET, l);
    freelocale(l);
    return codeset;
}

// The Czech letters without their marks, for a terminal whose encoding lacks them (ASCII).
constexpr std::u32string_view kMarked = U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
constexpr std::string_view kUnmarked = "acdeeinorstuuyzACDEEINORSTUUYZ";

// A conversion between UTF-8 and the terminal's encoding; a letter it lacks is written without its
// mark ("c" for "č"), any other character as "?".
class Conversion {
public:
    Conversion(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {
        open_ = cd_ != failed();
    }
    ~Conversion() {
        if (open_) iconv_close(cd_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    std::string operator()(std::string_view in) {
        if (!open_) return std::string(in);
        std::string out;
        std::string input(in);
        char* src = input.data();
        std::size_t src_left = input.size();
        char buffer[256];
        while (src_left > 0) {
            char* dst = buffer;
            std::size_t dst_left = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // A character the conversion cannot take, and on after it.
            std::size_t at = 0;
            const std::string_view rest(src, src_left);
            const std::size_t marked = kMarked.find(utf8_next(rest, at));
            out += marked == std::u32string_view::npos ? '?' : kUnmarked[marked];
            src += at;
            src_left -= at;
        }
        return out;
    }

private:
    // What iconv_open returns when it fails: (iconv_t)-1, made once here.
    static iconv_t failed() {
        iconv_t none{};
        std::memset(&none, 0xFF, sizeof none);
        return none;
    }

    iconv_t cd_;
    bool open_ = false;
};

// Standard output as lines, in the terminal's encoding.
class Lines {
public:
    Lines()
        : codeset_(terminal_codeset()),
          utf8_(codeset_ == "UTF-8"),
          to_terminal_(codeset_, "UTF-8"),
          from_terminal_("UTF-8", codeset_) {}

    bool utf8() const { return utf8_; }
    void line(std::string_view utf8_text) {
        const std::string text = utf8_ ? std::string(utf8_text) : to_terminal_(utf8_text);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    std::string to_utf8(std::string_view terminal_text) { return from_terminal_(terminal_text); }

private:
    std::string codeset_;
    bool utf8_;
    Conversion to_terminal_, from_terminal_;
};

class TextVoice final : public Voice {
public:
    explicit TextVoice(std::shared_ptr<Lines> lines) : lines_(std::move(lines)) {}
    void speak(std::string_view utf8) override {
        for (std::size_t from = 0; from <= utf8.size();) {
            const std::size_t end = std::min(utf8.find('\n', from), utf8.size());
            lines_->line(utf8.substr(from, end - from));
            from = end + 1;
        }
    }
    bool prints_lines() const override { return true; }
    void cut() override {}  // a printed line stays
    void set_rate(int) override {}
    void mix(std::int16_t*, int, int) override {}
    bool heard_in_mix() const override { return false; }

private:
    std::shared_ptr<Lines> lines_;
};

class TextBackend final : public ConsoleBackend {
public:
    explicit TextBackend(std::shared_ptr<Lines> lines);
    ~TextBackend() override;
    TextBackend(const TextBackend&) = delete;
    TextBackend& operator=(const TextBackend&) = delete;

    Adapter adapter() override { return Adapter::vga; }
    bool open_graphics() override { return true; }
    void pump(InputSink& sink, int timeout_ms) override;
    // The screen is said, never shown. The cues "play" in silence, so the game goes through them as
    // with sound (and captions them).
    bool audio_available() override { return true; }
    void caption(std::string_view utf8) override { lines_->line(utf8); }

private:
    bool read_into(InputSink& sink, int timeout_ms);

    std::shared_ptr<Lines> lines_;
    TerminalKeys keys_;
    termios saved_{};
    bool raw_ = false;
    bool ended_ = false;  // standard input has ended
    struct sigaction old_term_ {
    }, old_hup_{}, old_int_{};
};

TextBackend::TextBackend(std::shared_ptr<Lines> lines)
    : lines_(std::move(lines)),
      keys_(lines_->utf8(), [this](std::string_view c) { return lines_->to_utf8(c); }) {
    // Raw for the whole run, so that a key is read as it is pressed and not echoed; Ctrl+C and the
    // other control keys arrive as keys.
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0) {
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
        raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | IXON));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        raw_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    // A stop from outside ends the game as a quit does, so the terminal is given back as it was.
    struct sigaction stop {};
    stop.sa_handler = on_stop_signal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, &old_term_);
    sigaction(SIGHUP, &stop, &old_hup_);
    sigaction(SIGINT, &stop, &old_int_);
}

TextBackend::~TextBackend() {
    if (raw_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    sigaction(SIGTERM, &old_term_, nullptr);
    sigaction(SIGHUP, &old_hup_, nullptr);
    sigaction(SIGINT, &old_int_, nullptr);
}

// Reads what standard input holds within `timeout_ms`; false at its end.
bool TextBackend::read_into(InputSink& sink, int timeout_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return true;
    char buffer[64];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && (errno == EINTR || errno == EAGAIN);
    for (const InputEvent& e : keys_.feed(std::string_view(buffer, static_cast<std::size_t>(n))))
        sink.take(e);
    return true;
}

void TextBackend::pump(InputSink& sink, int timeout_ms) {
    if (g_stop || ended_) {
        sink.take(InputEvent::of(InputEvent::Kind::quit));
        return;
    }
    if (!read_into(sink, timeout_ms)) ended_ = true;
    // The rest of a key's sequence follows at once; a lone Escape has nothing after it.
    constexpr int kSequenceGapMs = 40;
    while (!ended_ && keys_.pending()) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, kSequenceGapMs) <= 0) {
            for (const InputEvent& e : keys_.pause()) sink.take(e);
            break;
        }
        if (!read_into(sink, 0)) ended_ = true;
    }
    // The end of input is a quit: nobody is left to press a key.
    if (ended_ || g_stop) sink.take(InputEvent::of(InputEvent::Kind::quit));
}

}  // namespace

TextTerminal create_text_terminal() {
    auto lines = std::make_shared<Lines>();
    return {std::make_unique<TextBackend>(lines), std::make_unique<TextVoice>(lines)};
}

}  // namespace platform
