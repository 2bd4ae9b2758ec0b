// The recorder of a window run (--record=FILE): what the player does is written as a script that the
// headless driver replays to the same end. The player's input is queued as script lines and each line
// runs at the moment the driver would run it: the game's clock is the driver's virtual clock, paced by
// real time, and the waits written are the virtual time between the lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/machine/backend.h"
#include "platform/script/line_pacing.h"

namespace platform {

// The window's events come to the recorder instead of the machine (Machine::record); the machine's
// looks and pauses run the recorder's lines, and its clock is the recorder's.
class Recorder final : public Pacer, public InputSink {
public:
    // Writes to `out` (owned, closed at the end) the header naming the start clock and the parameters.
    // Real time is the backend's of `m`, counted from now.
    Recorder(std::FILE* out, const WallClock& start, const std::vector<std::string>& parameters, Machine& m);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The player's input, in the order it came.
    void queue_keys(const std::string& codes);  // key-buffer codes, one key line each
    void queue_mouse(int x, int y);             // the pointer moved
    void queue_click(int x, int y);             // the left button went down
    void queue_close();                         // the window was closed
    void take(const InputEvent& e) override;    // an event of the window's, queued as these

    // The program looks for input: the lines due now run, as the driver would run them.
    void look(Machine& m, Look kind, bool released) override;
    void pause(Machine& m, int ms) override {
        m.wait_real(ms);
        now_ms_ += ms;
    }
    std::int64_t now_ms() override { return now_ms_; }
    WallClock wall_clock() override;

private:
    bool is_mouse(const std::string& line) const {
        return line.rfind("mouse ", 0) == 0 || line.rfind("click ", 0) == 0;
    }
    bool runnable(Look kind) const;
    void drop_unwatched_mouse(Look kind);
    void run(Machine& m, const std::string& line);
    void write(const std::string& line);
    std::int64_t real_ms() { return machine_.backend().ticks_ms() - real_start_; }

    std::FILE* out_;
    Machine& machine_;
    std::int64_t real_start_;
    LinePacing pacing_;
    WallClock start_;
    std::deque<std::string> queue_;
    std::int64_t now_ms_ = 0;  // the game's clock, as the replay's virtual clock will read
    bool wait_open_ = false;   // a wait runs whose length the next line decides
    std::int64_t wait_start_ = 0;
    int looks_since_poll_ = 0;
    int pointer_x_ = 0, pointer_y_ = 0;  // where the window's pointer events put it last
};

}  // namespace platform
