// The pointer, key and cue operations every subsystem of play uses: they do nothing with the mouse
// unless the game was started with /M, and read whole keys the way the dialogs need them.
#pragma once

#include <string_view>

#include "game/game.h"
#include "platform/kamenicky.h"
#include "platform/machine/whole_key.h"

namespace game {

// What F6 says of a dialog that any key closes.
inline constexpr std::string_view kAnyKeyGoesOn = [] {
    using namespace platform::literals;
    return "Kterákoli klávesa pokračuje."_k;
}();

void hide_pointer(Game& game);
void show_pointer(Game& game);
void poll_mouse(Game& game);
// The arrow pointer with its hot spot in the top-left corner; called whether or not /M was given.
void set_pointer_shape(Game& game);
void mouse_startup(Game& game);

// Waits for a key and stores it in last key; an extended key is stored as its scan code.
std::uint8_t wait_for_key(Game& game);
// The same for a dialog in its panel: while it waits, the speech reads the panel on F8 and tells
// `keys` (Kamenický, translated when told) on F6; a page offers the keys `what` says (one of `choices`,
// a dialog's digits or letters, for a choice).
std::uint8_t wait_for_answer(Game& game, std::string_view keys,
                             platform::KeysRead what = platform::KeysRead::any,
                             std::string_view choices = {});
std::uint8_t wait_for_answer(Game& game);  // any key goes on
platform::WholeKey read_answer(Game& game, std::string_view keys,
                               platform::KeysRead what = platform::KeysRead::any,
                               std::string_view choices = {});  // the key whole

// Plays a sound file to its end unless sound is off.
void play_cue(Game& game, const char* file_name);

}  // namespace game
