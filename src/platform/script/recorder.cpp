#include "platform/script/recorder.h"

#include <algorithm>

#include "platform/civil_clock.h"
#include "platform/script/script.h"

namespace platform {

namespace {

constexpr std::int64_t kLongestWait = 86400000;  // the longest wait a script line takes
constexpr int kUnwatchedLooks = 20;              // looks without a mouse poll: the mouse is not watched

std::string clock_text(const WallClock& c) {
    char s[32];
    std::snprintf(s, sizeof s, "%04d-%02d-%02dT%02u:%02u:%02u.%02u", c.date.year % 10000, c.date.month % 100,
                  c.date.day % 100, c.time.hour % 100, c.time.minute % 100, c.time.second % 100,
                  c.time.hundredths % 100);
    return s;
}

// A parameter as a shell takes it back.
std::string shell_word(const std::string& w) {
    if (!w.empty() &&
        w.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-=,:") ==
            std::string::npos)
        return w;
    std::string q = "'";
    for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

Recorder::Recorder(std::FILE* out, const WallClock& start, const std::vector<std::string>& parameters,
                   Machine& m)
    : out_(out), machine_(m), real_start_(m.backend().ticks_ms()), start_(start) {
    // Appended piece by piece: GCC 12 warns wrongly about operator+ on a temporary here (-Wrestrict).
    std::string command = "korvel --clock=";
    command += clock_text(start);
    for (const std::string& p : parameters) {
        command += ' ';
        command += shell_word(p);
    }
    write("# A recorded window run. Replay it headless with --script=THIS-FILE and this clock and these");
    write("# parameters:");
    write("# " + command);
}

Recorder::~Recorder() {
    if (out_) std::fclose(out_);
}

WallClock Recorder::wall_clock() { return clock_after(start_, now_ms_); }

void Recorder::write(const std::string& line) {
    if (!out_) return;
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);  // a run that ends abruptly leaves its record up to there
}

void Recorder::queue_keys(const std::string& codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t n = codes[i] == 0 && i + 1 < codes.size() ? 2 : 1;  // an extended key is two codes
        const std::string name = key_name(codes.substr(i, n));
        if (!name.empty()) queue_.push_back("key " + name);  // a key no script can press is not delivered
        i += n - 1;
    }
}

void Recorder::queue_mouse(int x, int y) {
    const std::string line = "mouse " + std::to_string(x) + " " + std::to_string(y);
    if (!queue_.empty() && queue_.back().rfind("mouse ", 0) == 0) queue_.back() = line;  // only where it ends
    else queue_.push_back(line);
}

void Recorder::queue_click(int x, int y) {
    if (!queue_.empty() && queue_.back().rfind("mouse ", 0) == 0) queue_.pop_back();  // the click moves it
    queue_.push_back("click " + std::to_string(x) + " " + std::to_string(y));
}

void Recorder::queue_close() { queue_.push_back("close"); }

void Recorder::take(const InputEvent& e) {
    // What the event would do to the machine is written as the line that does it when it runs.
    using K = InputEvent::Kind;
    const MouseDriver& mouse = machine_.mouse();
    switch (e.kind) {
    case K::key:
        if (const std::optional<DosKey> k = dos_key(e))
            queue_keys(k->code == 0 ? std::string{'\0', static_cast<char>(k->scan)}
                                    : std::string(1, static_cast<char>(k->code)));
        break;
    case K::pointer: {
        if (!mouse.started) break;
        MouseDriver moved = mouse;
        moved.move_to(e.x, e.y);
        pointer_x_ = moved.x;
        pointer_y_ = moved.y;
        if (moved.x != mouse.x || moved.y != mouse.y) queue_mouse(moved.x, moved.y);
        break;
    }
    case K::button_down:
        if (mouse.started && e.button == 0) queue_click(pointer_x_, pointer_y_);
        break;
    case K::quit:
    case K::close: queue_close(); break;  // a script's close ends at once: a recorded one does too
    default: break;
    }
}

bool Recorder::runnable(Look kind) const {
    // A mouse line makes the next line wait for a mouse poll, so it runs only where the program polls.
    return !queue_.empty() && (!is_mouse(queue_.front()) || kind == Look::mouse_poll);
}

void Recorder::drop_unwatched_mouse(Look kind) {
    // A mouse line at a key read would stall a replay there, so it is dropped; so is one that input
    // behind it waits for while the program no longer polls the mouse (a dialog that reads only keys).
    if (kind == Look::mouse_poll) return;
    const bool unwatched = kind == Look::key_read || looks_since_poll_ > kUnwatchedLooks;
    while (!queue_.empty() && is_mouse(queue_.front()) && unwatched &&
           (kind == Look::key_read || queue_.size() > 1))
        queue_.pop_front();
}

void Recorder::look(Machine& m, Look kind, bool released) {
    // The rules are the script driver's, step by step, with the length of each wait decided when the
    // line after it arrives.
    looks_since_poll_ = kind == Look::mouse_poll ? 0 : looks_since_poll_ + 1;
    pacing_.begin(released);
    drop_unwatched_mouse(kind);
    if (wait_open_) {
        if (kind == Look::key_read && !released) {  // the driver's key read jumps to the end of the wait
            for (;;) {
                drop_unwatched_mouse(kind);
                if (runnable(kind) || m.ended()) break;
                m.wait_events(250);
            }
            now_ms_ = std::max(now_ms_ + LinePacing::kLookMs, real_ms());
        } else {  // each look moves the clock (LinePacing::kLookMs); real time keeps pace
            now_ms_ += LinePacing::kLookMs;
            for (std::int64_t real = real_ms(); !runnable(kind) && !m.ended() && real < now_ms_;
                 real = real_ms()) {
                m.wait_events(static_cast<int>(now_ms_ - real));
                drop_unwatched_mouse(kind);
            }
        }
    }
    while (!m.ended() && pacing_.may_run(m)) {
        if (!runnable(kind)) {
            if (!wait_open_) {
                wait_open_ = true;
                wait_start_ = now_ms_;
            }
            break;
        }
        if (wait_open_) {
            for (std::int64_t left = now_ms_ - wait_start_; left > 0; left -= kLongestWait)
                write("wait " + std::to_string(std::min(left, kLongestWait)));
            wait_open_ = false;
        }
        const std::string line = queue_.front();
        queue_.pop_front();
        run(m, line);
    }
    pacing_.end(m, kind);
}

void Recorder::run(Machine& m, const std::string& line) {
    // The line is parsed as the replay will parse it, so what runs here is what the file says.
    const ParsedScript parsed = parse_script(line);
    if (!parsed.error.empty() || parsed.commands.size() != 1) return;
    write(line);
    pacing_.run(m, parsed.commands[0]);
}

}  // namespace platform
