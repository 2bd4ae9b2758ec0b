// korvel: the game.
#include "platform/startup/program.h"
#include "shell/game_main.h"

// The parameters reach shell::run_game unchanged; the title is plain ASCII, so it needs no
// Kamenický conversion.
int main(int argc, char** argv) {
    return platform::run_program(
        argc, argv, "korvel",
        [](platform::Machine& m, const std::vector<std::string>& p) { shell::run_game(m, p); },
        [] { return std::string("Korvel"); }, true);
}
