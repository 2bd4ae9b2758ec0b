// Play as text (--text): the game on a terminal as lines, for a braille display or a console screen
// reader. The screen is kept but never shown; every utterance of the speech and every caption is
// printed as a line in the terminal's encoding, and the keys are read from the terminal. Needs no
// display.
#pragma once

#include <memory>

#include "platform/machine/backend.h"
#include "platform/speech/speech.h"

namespace platform {

struct TextTerminal {
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Voice> voice;  // prints what the speech says
};

TextTerminal create_text_terminal();

}  // namespace platform
