// The one record of the running game and the machine it runs on, handed to every procedure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/item_state.h"
#include "game/position.h"
#include "game/world_state.h"
#include "platform/machine/machine.h"

namespace game {

// What the speech tells of the list a dialog runs (F6, F8): its question and the row under the frame.
struct SpokenList {
    std::array<std::string_view, 3> question{};
    std::string_view row;
    std::string place;  // where the row stands in the list: "3 z 11"
    bool open = false;
    const std::string* entry = nullptr;  // the file name being typed, while it is
    std::string_view choices;            // what F6 says while a prompt waits, instead of the ways
    bool in_panel = false;               // a dialog waits for its key: F8 reads the dialog's panel
    bool yes_no = false;                 // a yes/no prompt waits: its keys are told with it
};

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
    SpokenList spoken_list;
};

struct Game {
    platform::Machine& machine;
    GameState state;
    explicit Game(platform::Machine& machine) : machine(machine) {}
    platform::Graphics& graphics() { return machine.gfx(); }
};

// Whether the player stands at a position.
inline bool at(const Game& game, const Position& p) { return game.state.position == p; }

}  // namespace game
