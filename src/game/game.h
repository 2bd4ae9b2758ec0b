// The one record of the running game and the machine it runs on, handed to every procedure.
#pragma once

#include <cstdint>

#include "game/item_state.h"
#include "game/position.h"
#include "game/world_state.h"
#include "platform/machine/machine.h"

namespace game {

struct GameState {
    Position position;
    std::uint16_t pointer_x = 0, pointer_y = 0;
    bool left_button = false, right_button = false, middle_button = false;
    bool leave_place = false;
    std::uint8_t panel_colour = 1;
    std::uint8_t button_colour = 1;
    bool sound_off = false;
    platform::TimeOfDay idle_reference;
    bool mouse_enabled = false;
    bool screen_saver_enabled = false;  // /S
    bool skip_opening_screens = false;  // /B
    ItemState items;
    WorldState world;
};

struct Game {
    platform::Machine& m;
    GameState s;
    explicit Game(platform::Machine& machine) : m(machine) {}
    platform::Graphics& g() { return m.gfx(); }
};

// Whether the player stands at a position.
inline bool at(const Game& game, const Position& p) { return game.s.position == p; }

}  // namespace game
