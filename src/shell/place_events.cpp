/*
 * Adds the steps that depend on a place's event to the place procedure. On each entry run_place
 * calls draw_place_text, after_items_listing and on_arrival once, in that order; place_loop_pass
 * then calls every_pass at each turn of the loop. The functions keep no state of their own but
 * read the event, the carried items and the world flags.
 */
#include "shell/place_events.h"

#include "citymap/winning_sequence.h"
#include "game/pointer.h"
#include "platform/kamenicky.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace shell {

using namespace platform::literals;

using world::PlaceEvent;

void draw_place_text(game::Game& game, const world::Place& place) {
    platform::Graphics& g = game.graphics();
    // SpokenHelp::screen repeats this test, so change both together, or the spoken text will
    // differ from the drawn one.
    const bool shot =
        place.event == PlaceEvent::office && game.state.items.is_carried(game::Item::red_folder);
    g.set_colour(15);
    g.circle(screen::trail_dot_x(place.x), screen::trail_dot_y(place.y), 1);  // the place joins the trail
    screen::panel(g, screen::kDescriptionPanel, 15);
    g.set_colour(1);
    screen::use_script(g);
    screen::centre_text(g);
    for (const world::DescriptionLine& line : shot ? place.second_description : place.description)
        g.out_text_xy(screen::kDescriptionTextX, line.y, line.text);
    if (shot) {
        for (int i = 0; i < 3; ++i) play_cue(game, "vystrel.snd");
        set_pointer_shape(game);
    }
}

void after_items_listing(game::Game& game, const world::Place& place) {
    if (place.event != PlaceEvent::postwoman || !game.state.world.postwoman_present) return;
    platform::Graphics& g = game.graphics();
    g.set_colour(1);
    screen::centre_text(g);
    screen::use_script(g);
    g.out_text_xy(screen::kDescriptionTextX, 398, "Vidíš pošťačku."_k);
}

void on_arrival(game::Game& game, const world::Place& place) {
    if (place.event != PlaceEvent::birdsong) return;
    play_cue(game, "ptaci.wav");
    set_pointer_shape(game);
}

// Tested on each pass, so a flag set while the player stays here takes effect without a new entry.
void every_pass(game::Game& game, const world::Place& place) {
    if (place.event != PlaceEvent::burning_well || !game.state.world.ranch_burned) return;
    hide_pointer(game);
    citymap::winning_sequence(game);
}

}  // namespace shell
