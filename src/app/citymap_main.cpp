// citymap: shows the game's city map until a key is pressed.
#include "citymap/map_drawing.h"
#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/startup/program.h"
#include "screen/startup.h"

using namespace platform::literals;

int main(int argc, char** argv) {
    return platform::run_program(
        argc, argv, "citymap",
        [](platform::Machine& m, const std::vector<std::string>&) {
            screen::text_intro(m, screen::kViewerStartup);
            screen::graphics_startup(m, screen::kViewerStartup);
            // On the black screen the start-up left: no panel, so plain squares show only their edges.
            platform::Graphics& g = m.gfx();
            g.set_colour(7);
            citymap::draw_city_map(g, 50, 50, platform::VJustify::top, &m);
            platform::read_whole_key(m);  // an extended key counts as one press
            m.set_text_mode();
            m.exit(0);
        },
        [] { return "Korvel – " + platform::kamenicky_to_utf8(platform::tr("mapa města"_k)); });
}
