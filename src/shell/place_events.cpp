#include "shell/place_events.h"

#include "citymap/winning_sequence.h"
#include "game/pointer.h"
#include "platform/kamenicky.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "world/descriptions.h"

namespace shell {

using namespace platform::literals;

namespace {
bool at(const world::Place& p, int x, int y, int z) { return p.x == x && p.y == y && p.z == z; }
}  // namespace

void draw_place_text(game::Game& game, const world::Place& place) {
    platform::Graphics& g = game.g();
    const bool office = at(place, 18, 6, 1);
    const bool shot = office && game.s.items.is_carried(game::Item::red_folder);
    g.set_colour(15);
    g.circle(screen::trail_dot_x(place.x), screen::trail_dot_y(place.y), 1);  // the place joins the trail
    screen::panel(g, screen::kDescriptionPanel, 15);
    g.set_colour(1);
    screen::use_script(g);
    screen::centre_text(g);
    const auto variant = shot ? world::OfficeVariant::second : world::OfficeVariant::first;
    for (const world::DescriptionLine& line : world::description_lines(place.x, place.y, place.z, variant))
        g.out_text_xy(260, line.y, line.text);
    if (shot) {
        for (int i = 0; i < 3; ++i) play_cue(game, "vystrel.snd");
        set_pointer_shape(game);
    }
}

void after_items_listing(game::Game& game, const world::Place& place) {
    if (!at(place, 18, 8, 1) || !game.s.world.postwoman_present) return;
    platform::Graphics& g = game.g();
    g.set_colour(1);
    screen::centre_text(g);
    screen::use_script(g);
    g.out_text_xy(260, 398, "Vidíš pošťačku."_k);
}

void on_arrival(game::Game& game, const world::Place& place) {
    if (!at(place, 6, 5, 1)) return;
    play_cue(game, "ptaci.wav");
    set_pointer_shape(game);
}

void every_pass(game::Game& game, const world::Place& place) {
    if (!at(place, 1, 4, 1) || !game.s.world.ranch_burned) return;
    hide_pointer(game);
    citymap::winning_sequence(game);
}

}  // namespace shell
