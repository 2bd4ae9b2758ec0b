// One key press read whole from the machine's key buffer: an extended key's two codes taken together.
#pragma once

#include <cstdint>

#include "platform/keys.h"

namespace platform {

class Machine;

// One key press, both codes of an extended key taken together.
struct WholeKey {
    std::uint8_t code;  // the plain code, or the scan code when extended
    bool extended;
    constexpr bool is(std::uint8_t plain) const { return !extended && code == plain; }
    constexpr bool is_scan(std::uint8_t scan) const { return extended && code == scan; }
};

// Waits for a key and reads it whole, so that an extended key's scan code cannot reach the next reader
// as a plain key.
WholeKey read_whole_key(Machine& m);

}  // namespace platform
