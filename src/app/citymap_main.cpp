// citymap: shows the game's city map.
#include "platform/program.h"
#include "screen/startup.h"

int main(int argc, char** argv) {
    return platform::run_program(argc, argv, "citymap", [](platform::Machine& m, const std::vector<std::string>&) {
        screen::text_intro(m, screen::kViewerStartup);
        screen::graphics_startup(m, screen::kViewerStartup);
        m.read_key();
        m.set_text_mode();
        m.exit(0);
    });
}
