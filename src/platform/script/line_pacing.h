// When script lines run, the same for the headless driver and for the recorder of a window run: at the
// program's looks for input, one after another while the key buffer is empty and no mouse line waits
// for the program's poll. The look that gives a click's release runs none: the pass that polled it down
// acts on it first, and the next line waits for a later look.
#pragma once

#include "platform/machine/machine.h"
#include "platform/script/script.h"

namespace platform {

class LinePacing {
public:
    // The script's clock while a wait runs: each look moves it this far, so a program that looks
    // again and again sees time pass; a key read with no key jumps to the wait's end instead (the
    // headless driver), or to when the next line came (the recorder).
    static constexpr int kLookMs = 10;

    // A look begins; `released` tells that it gave a click's release.
    void begin(bool released) { released_ = released; }
    bool released() const { return released_; }
    bool may_run(Machine& m) const { return !released_ && m.key_buffer().empty() && !need_poll_; }
    // Runs a key, type, mouse, press, release, click or close line on the machine.
    void run(Machine& m, const ScriptCommand& cmd);
    // The look ends: a mouse poll sees the mouse lines that ran. True when one waited for it.
    bool end(Machine& m, Look kind);
    bool waits_for_poll() const { return need_poll_; }

private:
    bool need_poll_ = false;  // a mouse line ran; the next line waits for a poll
    bool released_ = false;
};

}  // namespace platform
