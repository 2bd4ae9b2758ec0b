// The small interaction pieces the save, load, print and quit dialogs share.
#include <string>

#include "game/pointer.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "route/dialogs.h"
#include "screen/layout.h"
#include "screen/text_styles.h"

namespace route {

using namespace platform::literals;

namespace {

constexpr std::string_view kYesNoKeys = "N je ne, kterákoli jiná klávesa ano."_k;

}  // namespace

void key_click(game::Game& game, int frequency) {
    game.machine.sound(frequency);
    game.machine.delay(5);
    game.machine.nosound();
}

bool yes_no_prompt(game::Game& game, int y) {
    platform::Graphics& g = game.graphics();
    screen::use_default(g);
    screen::centre_text(g);
    // The prompt with its key letters between bars: each blinking overlay is cut from the prompt as
    // shown, so in every language its letter stands on the same letter of the text under it.
    const std::string_view marked = platform::tr("(|A|no / |N|e)"_k);
    screen::write_at(g, screen::kDialogTextX, y, 15, screen::unmarked(marked));
    const std::string kN = screen::mark_overlay(marked, 'N');
    const std::string kA = screen::mark_overlay(marked, 'A');
    game::SpokenList& spoken = game.state.spoken_list;
    spoken.choices = kYesNoKeys;
    spoken.in_panel = spoken.yes_no = true;
    game.machine.speech_note(platform::tr(kYesNoKeys));  // the marks alone do not tell the keys
    game.machine.reads_keys(platform::KeysRead::yes_no);
    bool said = false;
    do {
        screen::write_at(g, screen::kDialogTextX, y, 10, kN);
        screen::write_at(g, screen::kDialogTextX, y, 15, kA);
        if (!said) game.machine.speech_now();  // heard as it appears, not after the first blink
        said = true;
        game.machine.delay(500);
        key_click(game, 10000);
        screen::write_at(g, screen::kDialogTextX, y, 10, kA);
        screen::write_at(g, screen::kDialogTextX, y, 15, kN);
        game.machine.delay(500);
        key_click(game, 5000);
    } while (!game.machine.key_pressed() && !game.machine.ended());  // once per full cycle: the answer waits
    spoken.choices = {};
    spoken.in_panel = spoken.yes_no = false;
    if (game.machine.ended()) return false;  // nothing is done on the program's way out
    // One code only: an extended key answers yes with its 0 and leaves its scan code for the next reader.
    const std::uint8_t code = game.machine.read_key();
    return code != 'N' && code != 'n';
}

std::uint8_t any_key_wait(game::Game& game) {
    game::SpokenList& spoken = game.state.spoken_list;
    spoken.choices = game::kAnyKeyGoesOn;
    spoken.in_panel = true;
    game.machine.reads_keys(platform::KeysRead::any);
    while (!game.machine.key_pressed() && !game.machine.ended()) {}
    spoken.choices = {};
    spoken.in_panel = false;
    return game.machine.read_key();
}

}  // namespace route
