/*
 * Reads one key press, taking a second code when the first is kExtendedKey.
 */
#include "platform/machine/whole_key.h"

#include "platform/machine/machine.h"

namespace platform {

WholeKey read_whole_key(Machine& m) {
    const std::uint8_t first = m.read_key();
    if (first != kExtendedKey) return {first, false};
    return {m.read_key(), true};
}

}  // namespace platform
