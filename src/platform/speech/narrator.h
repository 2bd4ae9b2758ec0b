// Speech for a player who cannot see the screen: each screen update's new texts become one utterance,
// written to the transcript as a `say` line and spoken; F5 says the last utterance again, F6 and F7 ask
// the game what it can tell (the ways and actions here, what the player carries); any key cuts the
// speech. The machine holds it when speech is on.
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
    Narrator(Transcript& transcript, std::unique_ptr<Voice> voice)
        : transcript_(transcript), voice_(std::move(voice)) {}

    Voice* voice() { return voice_.get(); }
    // Called at the first utterance, so that the audio output opens only when there is something to
    // hear; when it returns false the voice is let go and the utterances go to the transcript alone.
    void open_output_when_heard(std::function<bool()> open) { open_output_ = std::move(open); }
    void set_describer(Describer* describer) { describer_ = describer; }
    ScreenReader& reader() { return reader_; }

    // The program looks for input: what it drew since the last look is said.
    void before_look();
    // The look delivered the keys after `before` in the buffer: a key cuts the speech; F5, F6 and F7
    // are taken out of the buffer and answered.
    void after_look(std::deque<std::uint8_t>& keys, std::size_t before);

private:
    void say(const std::string& kam);

    Transcript& transcript_;
    std::unique_ptr<Voice> voice_;
    std::function<bool()> open_output_;
    Describer* describer_ = nullptr;
    ScreenReader reader_;
    std::string last_;
};

}  // namespace platform
