// citymap: shows the game's city map until a key is pressed.
#include "citymap/map_drawing.h"
#include "platform/keys.h"
#include "platform/startup/program.h"
#include "screen/startup.h"

int main(int argc, char** argv) {
    return platform::run_program(
        argc, argv, "citymap",
        [](platform::Machine& m, const std::vector<std::string>&) {
            screen::text_intro(m, screen::kViewerStartup);
            screen::graphics_startup(m, screen::kViewerStartup);
            // On the black screen the start-up left: no panel, so plain squares show only their edges.
            platform::Graphics& g = m.gfx();
            g.set_colour(7);
            citymap::draw_city_map(g, 50, 50, platform::VJustify::top);
            platform::read_whole_key(m);  // an extended key counts as one press
            m.set_text_mode();
            m.exit(0);
        },
        "Korvel – mapa města");
}
