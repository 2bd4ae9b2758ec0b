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

namespace platform {

// What the window gives the recorder: real time, and a wait for the player's input.
class RecordPacer {
public:
    virtual ~RecordPacer() = default;
    virtual std::int64_t real_ms() = 0;                           // since the recording started
    virtual void wait_for_input(Machine& m, int timeout_ms) = 0;  // events arriving are queued
};

class Recorder {
public:
    // Writes to `out` (owned, closed at the end) the header naming the start clock and the parameters.
    Recorder(std::FILE* out, const WallClock& start, const std::vector<std::string>& parameters);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The player's input, in the order it came.
    void queue_keys(const std::string& codes);  // key-buffer codes, one key line each
    void queue_mouse(int x, int y);             // the pointer moved
    void queue_click(int x, int y);             // the left button went down
    void queue_close();                         // the window was closed

    // The program looks for input: the lines due now run, as the driver would run them.
    void look(Machine& m, Look kind, RecordPacer& pacer);
    void paused(int ms) { now_ms_ += ms; }
    std::int64_t now_ms() const { return now_ms_; }
    WallClock wall_clock() const;

private:
    bool is_mouse(const std::string& line) const {
        return line.rfind("mouse ", 0) == 0 || line.rfind("click ", 0) == 0;
    }
    bool runnable(Look kind) const;
    void drop_unwatched_mouse(Look kind);
    void run(Machine& m, const std::string& line);
    void write(const std::string& line);

    std::FILE* out_;
    WallClock start_;
    std::deque<std::string> queue_;
    std::int64_t now_ms_ = 0;  // the game's clock, as the replay's virtual clock will read
    bool wait_open_ = false;   // a wait runs whose length the next line decides
    std::int64_t wait_start_ = 0;
    bool need_poll_ = false;   // a mouse line ran; the next line waits for a poll
    bool click_down_ = false;  // a click's button is held until it has been polled
    bool click_polled_ = false;
    int looks_since_poll_ = 0;
};

}  // namespace platform
