// citymap: shows the game's city map until a key is pressed.
#include "citymap/map_drawing.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/machine/whole_key.h"
#include "platform/speech/describer.h"
#include "platform/startup/program.h"
#include "screen/startup.h"

using namespace platform::literals;

namespace {

// What the speech keys tell on the map: its one choice.
class MapHelp final : public platform::Describer {
public:
    std::string ways_and_actions() override {
        return std::string(platform::tr("Kterákoli klávesa zavře mapu."_k));
    }
    std::string carried() override { return {}; }
    std::string screen() override { return citymap::spoken_map(); }
    std::string key_taken(std::uint8_t) override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
    return platform::run_program(
        argc, argv, "citymap",
        [](platform::Machine& m, const std::vector<std::string>&) {
            screen::text_intro(m, screen::kViewerStartup);
            if (m.ended()) return;
            screen::graphics_startup(m, screen::kViewerStartup);
            if (m.ended()) return;
            // On the black screen the start-up left: no panel, so plain squares show only their edges.
            platform::Graphics& g = m.gfx();
            g.set_colour(7);
            citymap::draw_city_map(g, 50, 50, platform::VJustify::top, &m);
            MapHelp help;
            m.set_describer(&help);
            platform::read_whole_key(m);  // an extended key counts as one press
            m.set_describer(nullptr);
            m.set_text_mode();
            m.exit(0);
        },
        [] { return "Korvel – " + platform::kamenicky_to_utf8(platform::tr("mapa města"_k)); });
}
