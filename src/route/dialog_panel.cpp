/*
 * Writes text into the dialog panel and, for a refusal, holds it there until a key arrives. notice
 * builds on script_panel and adds a closing line in the small font.
 */
#include "route/dialog_panel.h"

#include "platform/kamenicky.h"
#include "route/dialogs.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace route {

using namespace platform::literals;

void script_panel(game::Game& game, int panel_colour, std::initializer_list<std::string_view> lines) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kDialogPanel, panel_colour);
    screen::use_script(g);
    screen::centre_text(g);
    int y = 30;
    for (std::string_view line : lines) {
        screen::write_at(g, screen::kDialogTextX, y, 14, line);
        y += 30;
    }
}

void notice(game::Game& game, int panel_colour, std::string_view line1, std::string_view line2) {
    script_panel(game, panel_colour, {line1, line2});
    // The two script lines stand at y 30 and 60, so the prompt at 120 falls below them.
    screen::use_small(game.graphics());
    screen::write_at(game.graphics(), screen::kDialogTextX, 120, 15, "Čekám na stisk libovolné klávesy."_k);
    any_key_wait(game);
}

}  // namespace route
