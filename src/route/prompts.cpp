// The small interaction pieces the save, load, print and quit dialogs share.
#include "platform/kamenicky.h"
#include "route/dialogs.h"
#include "screen/layout.h"
#include "screen/text_styles.h"

namespace route {

using namespace platform::literals;

void key_click(game::Game& game, int frequency) {
    game.m.sound(frequency);
    game.m.delay(5);
    game.m.nosound();
}

bool yes_no_prompt(game::Game& game, int y) {
    platform::Graphics& g = game.g();
    screen::use_default(g);
    screen::centre_text(g);
    screen::say(g, screen::kDialogTextX, y, 15, "(Ano / Ne)"_k);
    // Both overlays are as wide as the prompt, so only the letter they carry changes.
    constexpr std::string_view kN = "       N  ";
    constexpr std::string_view kA = " A        ";
    bool said = false;
    do {
        screen::say(g, screen::kDialogTextX, y, 10, kN);
        screen::say(g, screen::kDialogTextX, y, 15, kA);
        if (!said) game.m.speech_now();  // heard as it appears, not after the first blink
        said = true;
        game.m.delay(500);
        key_click(game, 10000);
        screen::say(g, screen::kDialogTextX, y, 10, kA);
        screen::say(g, screen::kDialogTextX, y, 15, kN);
        game.m.delay(500);
        key_click(game, 5000);
    } while (!game.m.key_pressed());  // tested once per full cycle on purpose: the answer waits for it
    // One code only: an extended key answers yes with its 0 and leaves its scan code for the next reader.
    const std::uint8_t code = game.m.read_key();
    return code != 'N' && code != 'n';
}

std::uint8_t any_key_wait(game::Game& game) {
    while (!game.m.key_pressed()) {}
    return game.m.read_key();
}

}  // namespace route
