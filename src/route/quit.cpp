// The quit dialog: a yes removes the move log and ends the program at once.
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "route/dialogs.h"
#include "route/trail.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace route {

using namespace platform::literals;

LoggedPosition quit_dialog(game::Game& game, int panel_colour) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kDialogPanel, panel_colour);
    screen::use_script(g);
    screen::centre_text(g);
    screen::write_at(g, screen::kDialogTextX, 50, 14, "Chceš ukončit hru?"_k);
    if (!yes_no_prompt(game, 100)) return trail_display(game, panel_colour);
    game.machine.speech_note(platform::tr("Konec hry."_k));
    game.machine.speech_now();
    g.clear_device();
    delete_log(game);
    game.machine.set_text_mode();
    game.machine.exit(1, platform::Ending::quit);
    return {};
}

}  // namespace route
