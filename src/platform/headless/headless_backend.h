// The headless run: no window, a virtual clock, a simulated audio output that plays nothing, and the
// input of a script whose lines run at the moments the program looks for input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine/backend.h"
#include "platform/script/script.h"

namespace platform {

inline constexpr const char* kDefaultClock = "1993-12-21T10:00:00.00";

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(Script script, WallClock start, Adapter adapter);

    Adapter adapter() override { return adapter_; }
    bool open_graphics() override { return adapter_ != Adapter::none; }
    void look(Machine& m, Look kind) override;
    void pause(Machine& m, int ms) override;
    std::int64_t ticks_ms() override { return now_ms_; }
    WallClock wall_clock() override;
    void speaker(int) override {}
    bool audio_available() override { return true; }
    void play(Machine&, const SoundClip&) override {}

    // Stall detection: looks in a row that found the next line held back only by an unpolled mouse.
    static constexpr long kStallLimit = 100000;

private:
    void run_lines(Machine& m);
    void run_after_wait(Machine& m);
    void execute(Machine& m, const ScriptCommand& cmd);
    bool lines_left() const { return !script_.at_end(next_); }
    ScriptCommand peek() const {
        Script::Cursor at = next_;
        return script_.read(at);
    }
    void run_next(Machine& m);
    [[noreturn]] void stuck(Machine& m, const char* why);

    Script script_;
    Script::Cursor next_;
    int last_line_ = 0;  // the line of the command that ran last
    Adapter adapter_;
    WallClock start_;          // the virtual clock's start
    std::int64_t now_ms_ = 0;  // virtual time since the start
    std::optional<std::int64_t> wait_until_;
    bool need_poll_ = false;   // a mouse line ran; the next line waits for a poll
    bool click_down_ = false;  // a click's button is held until it has been polled
    bool click_polled_ = false;
    long stalled_looks_ = 0;
};

}  // namespace platform
