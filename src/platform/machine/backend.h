// What stands behind the machine: a real window (SDL2), a terminal without a display, or the headless
// script driver. The machine keeps the DOS-side state (key buffer, mouse driver, screen); the backend
// feeds it input, keeps time, sounds tones and shows the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/speech/speech.h"

namespace platform {

struct WallClock {
    Date date;
    TimeOfDay time;
};

// The longest a clip plays: the game's longest sound lasts seconds, so a file asking for more is cut.
inline constexpr int kMaxClipSeconds = 60;

// Mono 16-bit samples at a rate, decoded from a sound file.
struct SoundClip {
    int rate = 11025;
    std::vector<std::int16_t> samples;
    bool cut = false;  // the file held more than kMaxClipSeconds; the rest was dropped

    // How many more samples fit at the current rate.
    std::size_t room() const {
        const std::size_t most = static_cast<std::size_t>(rate) * kMaxClipSeconds;
        return samples.size() < most ? most - samples.size() : 0;
    }
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Adapter adapter() = 0;
    virtual bool open_graphics() = 0;
    virtual void close_graphics() {}
    // The program looks for input: deliver what has arrived into the machine's key buffer and mouse
    // driver. A key test or a poll that finds nothing may sleep a little; a key read blocks until a key.
    virtual void look(Machine& m, Look kind) = 0;
    virtual void pause(Machine& m, int ms) = 0;
    virtual std::int64_t ticks_ms() = 0;  // monotonic
    virtual WallClock wall_clock() = 0;
    virtual void speaker(int frequency) = 0;  // 0 silences it
    virtual bool audio_available() = 0;
    virtual void play(Machine& m, const SoundClip& clip) = 0;  // returns when the clip has played
    // A line shown beside the screen (the window title) for `ms` milliseconds.
    virtual void notice(std::string_view, int ms = 5000) { (void)ms; }
    // A report the player must see before the program ends (a fatal I/O error): a window holds it
    // until it is dismissed; elsewhere the console's line is enough.
    virtual void report(Machine& /*m*/, std::string_view /*text*/) {}
    // The program ends with `code`; a backend that cannot unwind to main (the browser's) ends it here.
    virtual void program_ends(Machine& /*m*/, int /*code*/) {}
    virtual void set_voice(Voice*) {}  // speech mixed into the audio output; null stops it
};

}  // namespace platform
