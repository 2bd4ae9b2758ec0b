#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/civil_clock.h"
#include "platform/machine/screen_image.h"
#include "platform/machine/screenshot.h"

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
    MouseDriver& mouse = m.mouse();
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
    case K::key:
        if (is_screenshot_key(cmd.codes)) {  // the screenshot key is the machine's, never the program's
            save_screenshot(m, wall_clock());
            break;
        }
        [[fallthrough]];
    case K::type:
        for (char c : cmd.codes) m.key_buffer().push_back(static_cast<std::uint8_t>(c));
        break;
    case K::wait:
        if (cmd.ms > 0) wait_until_ = now_ms_ + cmd.ms;
        break;
    case K::mouse:
    case K::press:
    case K::release:
    case K::click:
        if (!mouse.started) break;  // no driver yet: the line has no effect
        if (cmd.kind == K::mouse || cmd.kind == K::click) mouse.move_to(cmd.x, cmd.y);
        if (cmd.kind == K::press || cmd.kind == K::click) mouse.left = true;
        if (cmd.kind == K::release) mouse.left = false;
        if (cmd.kind == K::click) {
            click_down_ = true;
            click_polled_ = false;
        }
        need_poll_ = true;
        break;
    case K::shot: {
        ScreenImage image;
        compose_screen(m, image);
        const std::string path(cmd.path);
        if (!write_png(path, image)) {
            std::fprintf(stderr, "script line %d: cannot write %s\n", cmd.line, path.c_str());
            m.exit(2);
        }
        break;
    }
    case K::close: m.exit(0);
    }
}

void HeadlessBackend::run_next(Machine& m) {
    const ScriptCommand cmd = script_.read(next_);
    last_line_ = cmd.line;
    execute(m, cmd);
}

void HeadlessBackend::run_lines(Machine& m) {
    while (lines_left() && !wait_until_ && m.key_buffer().empty() && !need_poll_) run_next(m);
}

void HeadlessBackend::run_after_wait(Machine& m) {
    // The shots (and further waits) right after a wait run at the very moment it ends.
    while (lines_left() && !wait_until_ && m.key_buffer().empty() && !need_poll_) {
        const auto kind = peek().kind;
        if (kind != ScriptCommand::Kind::shot && kind != ScriptCommand::Kind::wait) break;
        run_next(m);
    }
}

void HeadlessBackend::look(Machine& m, Look kind) {
    // Whether this look hands the program something; the run ends only at a look that hands nothing,
    // so the program acts on the last line of the script before it ends.
    bool delivered = false;
    bool released = false;
    if (click_polled_) {  // the click's release follows the poll that saw it down
        m.mouse().left = false;
        click_down_ = click_polled_ = false;
        delivered = released = true;
    }
    if (wait_until_) {
        if (kind == Look::key_read && m.key_buffer().empty()) now_ms_ = *wait_until_;
        else now_ms_ = std::min(now_ms_ + 10, *wait_until_);
        if (now_ms_ >= *wait_until_) wait_until_.reset();
    }
    // The look that releases a click is the key test of the pass that polled it down, before that
    // pass acts on the click: the next line waits for a later look.
    const std::size_t before = next_.offset;
    if (!released) run_lines(m);
    if (next_.offset != before) delivered = true;

    if (kind == Look::mouse_poll && m.mouse().started) {
        if (need_poll_) delivered = true;
        need_poll_ = false;
        if (click_down_) click_polled_ = true;
    }

    const bool queued = !m.key_buffer().empty() || (click_down_ && kind != Look::key_read) ||
                        (need_poll_ && kind != Look::key_read);
    if (!lines_left() && !wait_until_ && !queued && !delivered) m.exit(0);  // over: as a window close

    if (delivered || wait_until_ || !m.key_buffer().empty()) {
        stalled_looks_ = 0;
        return;
    }
    if (kind == Look::key_read) stuck(m, "the program waits for a key, but the line waits for a mouse poll");
    if (++stalled_looks_ > kStallLimit) stuck(m, "the program no longer polls the mouse the line waits for");
}

void HeadlessBackend::pause(Machine& m, int ms) {
    std::int64_t left = ms;
    while (left > 0) {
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
