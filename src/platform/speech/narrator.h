// Speech for a player who cannot see the screen: each screen update's new texts become one utterance,
// written to the transcript as a `say` line and spoken; F5 says the last utterance again and Shift+F5
// steps back through the ones before it; F6, F7 and F8 ask the game what it can tell (the choices here
// and their keys, what the player carries, the screen again); any key cuts the speech. The machine
// holds it when speech is on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/speech/describer.h"
#include "platform/speech/screen_reader.h"
#include "platform/speech/speech.h"
#include "platform/transcript.h"

namespace platform {

class Narrator {
public:
    // voice may be null: the utterances then go to the transcript alone.
    Narrator(Transcript& transcript, std::unique_ptr<Voice> voice, int rate = VoiceSettings{}.rate)
        : transcript_(transcript), voice_(std::move(voice)), rate_(rate) {}

    Voice* voice() { return voice_.get(); }
    // Called at the first utterance, so that the audio output opens only when there is something to
    // hear; when it returns false the voice is let go and the utterances go to the transcript alone.
    void open_output_when_heard(std::function<bool()> open) { open_output_ = std::move(open); }
    void set_describer(Describer* describer) { describer_ = describer; }
    ScreenReader& reader() { return reader_; }
    const ScreenReader& reader() const { return reader_; }

    // The program looks for input: what it drew since the last look is said.
    void before_look();
    // A key came, the codes after `before` in the buffer, whenever the machine takes it in (in a pause
    // too, before the program looks): it cuts the speech; F5 to F8 are taken out of the buffer and
    // answered; the first key in an empty buffer is named if a prompt says what it is taken for.
    void key_came(std::deque<std::uint8_t>& keys, std::size_t before);
    // The speech's own keys (kScanCtrl, kScanCtrlUp, kScanCtrlDown): Ctrl silences, the other two make
    // the speech faster or slower by a step and say the new rate.
    void control(std::uint8_t scan);
    // A mouse button went down: what is being said is cut, as by a key.
    void pressed() {
        if (voice_) voice_->cut();
        echoing_ = false;
    }
    // The program ends: what is being said is heard to its end, for at most max_ms.
    void finish(int max_ms) {
        if (voice_) voice_->finish(max_ms);
    }

private:
    void speak(const std::string& shown, bool remember = true);

    static constexpr std::size_t kHistory = 10;

    Transcript& transcript_;
    std::unique_ptr<Voice> voice_;
    std::function<bool()> open_output_;
    Describer* describer_ = nullptr;
    ScreenReader reader_;
    std::deque<std::string> history_;  // the last utterances, the newest last
    std::size_t back_ = 0;             // how far Shift+F5 has stepped back from the newest
    bool echoing_ = false;             // the last utterance echoed a typed key
    int rate_;
};

}  // namespace platform
