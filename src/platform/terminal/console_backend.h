// What a backend without a display shares, the plain console's and play as text: the screen is never
// shown, time is the steady clock, the speaker and the clips are silent.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/machine/backend.h"

namespace platform {

class ConsoleBackend : public Backend {
public:
    bool present(Machine&, bool) override { return true; }  // nothing is shown
    std::int64_t ticks_ms() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    WallClock wall_clock() override { return local_wall_clock(); }
    void speaker(int) override {}
    void play(const SoundClip&) override {}
};

}  // namespace platform
