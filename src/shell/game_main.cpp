#include "shell/game_main.h"

#include <string>

#include "game/pointer.h"
#include "items/inventory.h"
#include "platform/sound/sound_folder.h"
#include "platform/unsaved.h"
#include "route/move_log.h"
#include "screen/main_screen.h"
#include "screen/startup.h"
#include "screen/text_styles.h"
#include "shell/opening_screens.h"
#include "shell/options.h"
#include "shell/place_loop.h"
#include "shell/sound_check.h"
#include "shell/spoken_help.h"
#include "world/place_table.h"

namespace shell {

void start_values(game::Game& game) {
    game::GameState& s = game.state;
    s.position = game::kStart;
    items::clear_placements(s.items);
    items::place_starting_items(s.items);
    s.world = game::WorldState{};
    screen::position_box(game.machine, s.position.x, s.position.y, s.position.z, s.panel_colour);
    route::append_position(game, s.position.x, s.position.y, s.position.z);
    // The first screen says the place first; F7 tells what is carried.
    game.machine.speech_quiet(true);
    items::draw_inventory_panel(game);
    game.machine.speech_quiet(false);
    show_pointer(game);
    s.left_button = s.right_button = s.middle_button = false;
    set_pointer_shape(game);
}

void main_loop(game::Game& game) {
    start_values(game);
    const auto table = world::place_table();
    // Only the machine's end ends the game: a quit, a death, the win, a closed window or a fatal error.
    while (!game.machine.ended()) {
        game.state.idle_reference = game.machine.time_of_day();
        bool ran = false;
        // An entry further down can match the position its predecessor moved to, in the same pass.
        for (const world::Place& place : table) {
            const game::Position& p = game.state.position;
            if (game.machine.ended()) return;
            if (place.x == p.x && place.y == p.y && place.z == p.z) {
                run_place(game, place);
                ran = true;
            }
        }
        if (!ran) {
            // Only a position from outside could do this; never spin without reading input.
            const game::Position& p = game.state.position;
            game.machine.set_text_mode();
            game.machine.console().set_colour(7);
            game.machine.console().write_line("Internal error: position " + std::to_string(p.x) + "," +
                                              std::to_string(p.y) + "," + std::to_string(p.z) +
                                              " is no place of the world.");
            game.machine.exit(kNoPlaceExitCode);
        }
    }
}

void run_game(platform::Machine& m, const std::vector<std::string>& parameters) {
    game::Game game(m);  // one record for this run, owned by it
    m.ask_before_close([] { return platform::unsaved_moves(route::kLogName); });
    SpokenHelp spoken_help(game);  // what F6 and F7 tell, with --speech
    screen::text_intro(m, screen::kGameStartup);
    if (m.ended()) return;
    screen::graphics_startup(m, screen::kGameStartup);
    if (m.ended()) return;
    sound_check(game, platform::installed_sound_folder());
    const GameOptions options = parse_game_options(parameters);
    game.state.mouse_enabled = options.mouse;
    game.state.screen_saver_enabled = options.screen_saver;
    game.state.skip_opening_screens = options.skip_opening;
    if (options.mouse) mouse_startup(game);
    game.state.panel_colour = static_cast<std::uint8_t>(options.colour);
    game.state.button_colour = static_cast<std::uint8_t>(options.colour);
    if (options.skip_opening) m.delay(10);
    else about_and_story(game);
    if (m.ended()) return;
    screen::main_screen(m, game.state.panel_colour, game.state.button_colour);
    m.gfx().set_colour(15);
    screen::use_small(m.gfx());
    route::create_log(game);
    main_loop(game);
}

}  // namespace shell
