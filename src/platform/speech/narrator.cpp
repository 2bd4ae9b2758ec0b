#include "platform/speech/narrator.h"

#include <algorithm>
#include <utility>

#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/speech/spoken_forms.h"

namespace platform {

using namespace literals;

void Narrator::speak(const std::string& shown, bool remember) {
    const std::string kamenicky =
        remember ? ScreenReader::spoken_form(spoken_forms(shown, language() == kCzech)) : shown;
    if (kamenicky.empty()) return;
    if (remember) {
        if (history_.empty() || history_.back() != kamenicky) history_.push_back(kamenicky);
        if (history_.size() > kHistory) history_.pop_front();
        back_ = 0;
    }
    std::string said = kamenicky, printed = kamenicky;
    std::replace(said.begin(), said.end(), kLineBreak, ' ');
    std::replace(printed.begin(), printed.end(), kLineBreak, '\n');
    transcript_.utterance(said);
    if (voice_ && open_output_ && !std::exchange(open_output_, nullptr)()) voice_.reset();
    // A key has cut what was being said already: what the game says while nothing is pressed waits for
    // what is being said to end.
    if (voice_) voice_->speak_after(kamenicky_to_utf8(voice_->prints_lines() ? printed : said));
}

void Narrator::control(std::uint8_t scan) {
    if (voice_) voice_->cut();
    if (scan == kScanCtrl) return;
    const int step = scan == kScanCtrlUp ? VoiceSettings::kRateStep : -VoiceSettings::kRateStep;
    if (voice_) rate_ = voice_->rate().value_or(rate_);
    rate_ = std::clamp(rate_ + step, VoiceSettings::kMinRate, VoiceSettings::kMaxRate);
    if (voice_) voice_->set_rate(rate_);
    speak(std::string(tr("Rychlost "_k)) + std::to_string(rate_), false);
}

void Narrator::before_look() {
    if (voice_) voice_->keep_up();
    const std::string utterance = reader_.end_update();
    const bool echo = reader_.took_echo();
    if (utterance.empty()) return;
    speak(utterance);
    echoing_ = echo;
}

void Narrator::key_came(std::deque<std::uint8_t>& keys, std::size_t before) {
    if (keys.size() <= before) return;
    // Letters typed quickly are each heard: a key cuts all but the echo of the key before it.
    if (voice_ && !std::exchange(echoing_, false)) voice_->cut();
    const bool answer = before == 0;  // the first key in an empty buffer is the one a prompt reads
    // The speech keys do nothing in the game: they never reach it. A leftover scan code is never 0, so
    // the pairs are found from the front.
    for (std::size_t i = 0; i < keys.size();) {
        if (keys[i] != kExtendedKey || i + 1 >= keys.size()) {
            ++i;
            continue;
        }
        const std::uint8_t scan = keys[i + 1];
        if (scan != kScanF5 && scan != kScanShiftF5 && scan != kScanF6 && scan != kScanF7 &&
            scan != kScanF8) {
            i += 2;
            continue;
        }
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i),
                   keys.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        if (scan == kScanF5 || scan == kScanShiftF5) {
            if (history_.empty()) continue;
            // F5 says the newest again; each Shift+F5 goes one further back.
            if (scan == kScanF5) back_ = 0;
            else if (back_ + 1 < history_.size()) ++back_;
            speak(std::string(history_[history_.size() - 1 - back_]), false);
        } else if (describer_) {
            speak(scan == kScanF6   ? describer_->ways_and_actions()
                  : scan == kScanF7 ? describer_->carried()
                                    : describer_->screen());
        }
    }
    if (answer && !keys.empty() && describer_) speak(describer_->key_taken(keys.front()), false);
}

}  // namespace platform
