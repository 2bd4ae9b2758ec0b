/*
 * Joins the game state to the machine's mouse, keyboard and sound. Showing, hiding and polling the
 * pointer depend on mouse_enabled, and cues on sound_off, so callers need no checks of their own.
 * The key waits all end in read_whole_key and differ in what they tell the speech meanwhile.
 */
#include "game/pointer.h"
#include "platform/machine/whole_key.h"

namespace game {

namespace {
// The arrow: screen mask (AND) rows, then pointer mask (XOR) rows; bit 15 is the leftmost pixel.
// clang-format off
constexpr platform::PointerMasks kArrow = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x001F, 0x00FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7FC0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};
// clang-format on
}  // namespace

void hide_pointer(Game& game) {
    if (game.state.mouse_enabled) game.machine.mouse_hide();
}

void show_pointer(Game& game) {
    if (game.state.mouse_enabled) game.machine.mouse_show();
}

void poll_mouse(Game& game) {
    // With the mouse off, the position and buttons in the state keep their last values.
    if (!game.state.mouse_enabled) return;
    const platform::MouseState st = game.machine.mouse_poll();
    game.state.pointer_x = static_cast<std::uint16_t>(st.x);
    game.state.pointer_y = static_cast<std::uint16_t>(st.y);
    game.state.left_button = st.left;
    game.state.right_button = st.right;
    game.state.middle_button = st.middle;
}

void set_pointer_shape(Game& game) { game.machine.mouse_set_shape(0, 0, kArrow); }

void mouse_startup(Game& game) {
    if (game.machine.mouse_driver_present()) game.machine.mouse_reset();
    game.machine.mouse_set_x_range(1, 635);
    game.machine.mouse_set_y_range(1, 470);
    // The start position lies inside both ranges set just before.
    game.machine.mouse_set_position(600, 400);
    set_pointer_shape(game);
}

std::uint8_t wait_for_key(Game& game) {
    game.machine.reads_keys(platform::KeysRead::any);
    // Only the code is returned, so an extended key can equal a letter: Left has scan code 75, the
    // same as 'K'.
    return platform::read_whole_key(game.machine).code;
}

platform::WholeKey read_answer(Game& game, std::string_view keys, platform::KeysRead what,
                               std::string_view choices) {
    SpokenList& spoken = game.state.spoken_list;
    // The parameter `keys` is the spoken hint and lands in the field `choices`, while the
    // parameter `choices` goes to the machine. The field is only a view, so the text must last
    // until the wait ends.
    spoken.choices = keys;
    spoken.in_panel = true;
    game.machine.reads_keys(what, choices);
    const platform::WholeKey key = platform::read_whole_key(game.machine);
    // Cleared rather than restored, so F6 and F8 stop describing this dialog once its key is read.
    spoken.choices = {};
    spoken.in_panel = false;
    return key;
}

std::uint8_t wait_for_answer(Game& game, std::string_view keys, platform::KeysRead what,
                             std::string_view choices) {
    return read_answer(game, keys, what, choices).code;
}

std::uint8_t wait_for_answer(Game& game) { return wait_for_answer(game, kAnyKeyGoesOn); }

void play_cue(Game& game, const char* file_name) {
    if (game.state.sound_off) return;
    game.machine.play_sound_file(file_name);
}

}  // namespace game
