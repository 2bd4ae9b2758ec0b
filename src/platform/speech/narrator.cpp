#include "platform/speech/narrator.h"

#include <utility>

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace platform {

void Narrator::say(const std::string& kam) {
    if (kam.empty()) return;
    last_ = kam;
    transcript_.say(kam);
    if (voice_ && open_output_ && !std::exchange(open_output_, nullptr)()) voice_.reset();
    if (voice_) voice_->speak(kamenicky_to_utf8(kam));
}

void Narrator::before_look() { say(reader_.end_update()); }

void Narrator::after_look(std::deque<std::uint8_t>& keys, std::size_t before) {
    if (keys.size() <= before) return;
    if (voice_) voice_->cut();
    // The speech keys do nothing in the game: they never reach it. A leftover scan code is never 0, so
    // the pairs are found from the front.
    for (std::size_t i = 0; i < keys.size();) {
        if (keys[i] != kExtendedKey || i + 1 >= keys.size()) {
            ++i;
            continue;
        }
        const std::uint8_t scan = keys[i + 1];
        if (scan != kScanF5 && scan != kScanF6 && scan != kScanF7) {
            i += 2;
            continue;
        }
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i),
                   keys.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        if (scan == kScanF5) say(std::string(last_));
        else if (describer_) say(scan == kScanF6 ? describer_->ways_and_actions() : describer_->carried());
    }
}

}  // namespace platform
