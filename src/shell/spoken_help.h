// What the speech keys tell (--speech): F6 the ways and actions of the live buttons of the place, F7
// the items carried and the money. Registered with the machine for as long as the game runs.
#pragma once

#include <string>

#include "game/game.h"
#include "platform/speech/describer.h"

namespace shell {

class SpokenHelp final : public platform::Describer {
public:
    explicit SpokenHelp(game::Game& game);
    ~SpokenHelp();
    SpokenHelp(const SpokenHelp&) = delete;
    SpokenHelp& operator=(const SpokenHelp&) = delete;

    std::string ways_and_actions() override;
    std::string carried() override;

private:
    game::Game& game_;
};

}  // namespace shell
