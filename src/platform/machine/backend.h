// What stands behind the machine: a real window (SDL2), the browser's page, a terminal without a
// display, or the headless script driver. The machine keeps the DOS-side state (key buffer, mouse
// driver, screen) and the rules of input and waiting; a backend pumps the events that arrive, keeps
// time, sounds tones and shows the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/civil_clock.h"
#include "platform/machine/input.h"
#include "platform/machine/machine.h"
#include "platform/sound/sound_files.h"
#include "platform/speech/speech.h"

namespace platform {

// Script lines that stand in for a backend's events (the headless driver, the recorder of a window
// run): they run at the program's looks for input, and their clock is the one the program reads.
class Pacer {
public:
    virtual ~Pacer() = default;
    // The program looks for input; `released` tells that this look gave a click's release.
    virtual void look(Machine& m, Look kind, bool released) = 0;
    virtual void pause(Machine& m, int ms) = 0;
    virtual std::int64_t now_ms() = 0;
    virtual WallClock wall_clock() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Adapter adapter() = 0;
    virtual bool open_graphics() = 0;
    virtual void close_graphics() {}
    // Hands `sink` the events that have arrived; when none has, waits at most `timeout_ms` (0: not at
    // all) for the first.
    virtual void pump(InputSink& sink, int timeout_ms) = 0;
    // Shows the screen if it changed since it was last shown; false when a changed screen waits for
    // its frame (at most one a display frame), which `force` does not.
    virtual bool present(Machine& m, bool force) = 0;
    virtual void quiet_look() {}          // a look found no input, with the screen shown
    virtual std::int64_t ticks_ms() = 0;  // monotonic
    virtual WallClock wall_clock() = 0;
    virtual void speaker(int frequency) = 0;  // 0 silences it
    virtual bool audio_available() = 0;
    virtual void play(const SoundClip& clip) = 0;  // starts it
    virtual bool sounding() { return false; }      // the clip played last still sounds
    // A line shown beside the screen (the window title) for `ms` milliseconds.
    virtual void notice(std::string_view, int ms = 5000) { (void)ms; }
    // A report the player must see before the program ends (a fatal I/O error): a window holds it
    // until it is dismissed; elsewhere the console's line is enough.
    virtual void report(Machine& /*m*/, std::string_view /*text*/) {}
    // The program ends with `code`; a backend that cannot unwind to main (the browser's) ends it here.
    virtual void program_ends(Machine& /*m*/, int /*code*/) {}
    // A caption of a sound (UTF-8), shown beside the screen while the next ones come (--captions).
    virtual void caption(std::string_view /*utf8*/) {}
    virtual void expect_name(bool /*on*/) {}  // a typed name is read from now on, or no longer
    virtual void awaits_key(bool /*on*/) {}   // the program waits for a key now (any key), or no longer
    virtual void reads_keys(KeysRead /*what*/, std::string_view /*choices*/) {}  // what the screen reads
    virtual void set_voice(Voice*) {}                  // speech mixed into the audio output; null stops it
    virtual bool takes_screenshots() { return true; }  // F12 is the machine's, not the program's
    virtual Pacer* pacer() { return nullptr; }         // the headless driver's script
};

}  // namespace platform
