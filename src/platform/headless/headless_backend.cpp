#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/civil_clock.h"
#include "platform/machine/screen_image.h"

namespace platform {

HeadlessBackend::HeadlessBackend(Script script, WallClock start, Adapter adapter)
    : script_(std::move(script)), adapter_(adapter), start_(start) {}

WallClock HeadlessBackend::wall_clock() { return clock_after(start_, now_ms_); }

void HeadlessBackend::stuck(Machine& m, const char* why) {
    const int line = lines_left() ? peek().line : last_line_;
    std::fprintf(stderr, "script line %d: the run cannot go on: %s\n", line, why);
    m.exit(2);
}

void HeadlessBackend::execute(Machine& m, const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
    case K::wait:
        if (cmd.ms > 0) wait_until_ = now_ms_ + cmd.ms;
        break;
    case K::shot: {
        ScreenImage image;
        compose_screen(m, image);
        const std::string path(cmd.path);
        errno = 0;
        if (!write_png(path, image)) {
            std::fprintf(stderr, "script line %d: cannot write %s: %s\n", cmd.line, path.c_str(),
                         std::strerror(errno ? errno : EIO));
            m.exit(2);
        }
        break;
    }
    default: pacing_.run(m, cmd);
    }
}

void HeadlessBackend::run_next(Machine& m) {
    const ScriptCommand cmd = script_.read(next_);
    last_line_ = cmd.line;
    execute(m, cmd);
}

void HeadlessBackend::run_lines(Machine& m) {
    while (lines_left() && !wait_until_ && !m.ended() && pacing_.may_run(m)) run_next(m);
}

void HeadlessBackend::run_after_wait(Machine& m) {
    // The shots (and further waits) right after a wait run at the very moment it ends.
    while (lines_left() && !wait_until_ && !m.ended() && pacing_.may_run(m)) {
        const auto kind = peek().kind;
        if (kind != ScriptCommand::Kind::shot && kind != ScriptCommand::Kind::wait) break;
        run_next(m);
    }
}

void HeadlessBackend::look(Machine& m, Look kind, bool released) {
    // Whether this look hands the program something; the run ends only at a look that hands nothing,
    // so the program acts on the last line of the script before it ends. A click's release is handed.
    pacing_.begin(released);
    bool delivered = released;
    if (wait_until_) {
        if (kind == Look::key_read && m.key_buffer().empty()) now_ms_ = *wait_until_;
        else now_ms_ = std::min(now_ms_ + LinePacing::kLookMs, *wait_until_);
        if (now_ms_ >= *wait_until_) wait_until_.reset();
    }
    // The look that releases a click is the key test of the pass that polled it down, before that
    // pass acts on the click: the next line waits for a later look.
    const std::size_t before = next_.offset;
    run_lines(m);
    if (next_.offset != before) delivered = true;
    if (m.ended()) return;  // a close line, or a line the run could not carry out
    if (pacing_.end(m, kind)) delivered = true;

    const bool queued =
        !m.key_buffer().empty() ||
        ((m.press_latch().holds_release() || pacing_.waits_for_poll()) && kind != Look::key_read);
    if (!lines_left() && !wait_until_ && !queued && !delivered) {
        m.exit(0);  // over: as a window close
        return;
    }

    if (delivered || wait_until_ || !m.key_buffer().empty()) {
        stalled_looks_ = 0;
        return;
    }
    if (kind == Look::key_read) {
        stuck(m, "the program waits for a key, but the line waits for a mouse poll");
        return;
    }
    if (stalled_looks_ == 0 || kind == Look::mouse_poll) keys_only_since_ms_ = now_ms_;
    if (++stalled_looks_ > kStallLimit) {
        stuck(m, "the program no longer polls the mouse the line waits for");
        return;
    }
    if (now_ms_ - keys_only_since_ms_ > kKeysOnlyStallMs)
        stuck(m, "the program looks only at the keyboard, but the line waits for a mouse poll");
}

void HeadlessBackend::pause(Machine& m, int ms) {
    pacing_.begin(false);
    std::int64_t left = ms;
    while (left > 0 && !m.ended()) {
        if (wait_until_ && now_ms_ + left >= *wait_until_) {
            left -= *wait_until_ - now_ms_;
            now_ms_ = *wait_until_;
            wait_until_.reset();
            run_after_wait(m);
        } else {
            now_ms_ += left;
            left = 0;
        }
    }
}

}  // namespace platform
