// korvel: the game.
#include "platform/program.h"
#include "screen/startup.h"
#include "screen/widgets.h"

int main(int argc, char** argv) {
    return platform::run_program(argc, argv, "korvel", [](platform::Machine& m, const std::vector<std::string>&) {
        screen::text_intro(m, screen::kGameStartup);
        screen::graphics_startup(m, screen::kGameStartup);
        screen::panel(m.gfx(), 15, 10, 625, 470, 1);
        screen::text_button(m.gfx(), 365, 100, 420, 125, {1, 11, 15, 15}, 5, 2, 0, 0, "Nahoru");
        screen::key_button(m.gfx(), 565, 390, 575, 415, {1, 11, 11, 11}, "\x18");
        m.read_key();
        m.exit(1);
    });
}
