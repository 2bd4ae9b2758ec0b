// The headless run: no window, a virtual clock, a simulated audio output that plays nothing, and the
// input of a script whose lines run at the moments the program looks for input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine/backend.h"
#include "platform/script/line_pacing.h"
#include "platform/script/script.h"

namespace platform {

inline constexpr const char* kDefaultClock = "1993-12-21T10:00:00.00";

class HeadlessBackend final : public Backend, Pacer {
public:
    HeadlessBackend(Script script, WallClock start, Adapter adapter);

    Adapter adapter() override { return adapter_; }
    bool open_graphics() override { return adapter_ != Adapter::none; }
    void pump(InputSink&, int) override {}
    bool present(Machine&, bool) override { return true; }
    std::int64_t ticks_ms() override { return now_ms_; }
    WallClock wall_clock() override;
    void speaker(int) override {}
    bool audio_available() override { return true; }
    void play(const SoundClip&) override {}
    Pacer* pacer() override { return this; }

    // Stall detection: looks in a row that found the next line held back only by an unpolled mouse,
    // and the virtual time the program may spend looking only at the keyboard meanwhile (a prompt that
    // blinks while it reads keys never polls the mouse again).
    static constexpr long kStallLimit = 100000;
    static constexpr std::int64_t kKeysOnlyStallMs = 10000;

private:
    void look(Machine& m, Look kind, bool released) override;
    void pause(Machine& m, int ms) override;
    std::int64_t now_ms() override { return now_ms_; }
    void run_lines(Machine& m);
    void run_after_wait(Machine& m);
    void execute(Machine& m, const ScriptCommand& cmd);
    bool lines_left() const { return !script_.at_end(next_); }
    ScriptCommand peek() const {
        Script::Cursor at = next_;
        return script_.read(at);
    }
    void run_next(Machine& m);
    void stuck(Machine& m, const char* why);

    Script script_;
    Script::Cursor next_;
    int last_line_ = 0;  // the line of the command that ran last
    Adapter adapter_;
    WallClock start_;          // the virtual clock's start
    std::int64_t now_ms_ = 0;  // virtual time since the start
    std::optional<std::int64_t> wait_until_;
    LinePacing pacing_;
    long stalled_looks_ = 0;
    std::int64_t keys_only_since_ms_ = 0;  // of the stalled looks, since the last mouse poll
};

}  // namespace platform
