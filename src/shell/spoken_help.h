// What the speech keys tell (--speech): F6 the ways and actions of the live buttons of the place with
// their keys and the function keys (in a dialog's list, how to choose), F7 the items carried and the
// money, F8 the screen again (the place, or the dialog's question and the row under the frame). Registered with the machine for as long as the game runs.
#pragma once

#include <string>

#include "game/game.h"
#include "platform/speech/describer.h"

namespace shell {

// The speech's keys, as the about screen and F6 tell them (Kamenický, in the game's language).
std::string speech_keys();

class SpokenHelp final : public platform::Describer {
public:
    explicit SpokenHelp(game::Game& game);
    ~SpokenHelp();
    SpokenHelp(const SpokenHelp&) = delete;
    SpokenHelp& operator=(const SpokenHelp&) = delete;

    std::string ways_and_actions() override;
    std::string carried() override;
    std::string screen() override;
    std::string key_taken(std::uint8_t code) override;

private:
    game::Game& game_;
};

}  // namespace shell
