#include "shell/place_loop.h"

#include "game/pointer.h"
#include "items/inventory.h"
#include "platform/keys.h"
#include "platform/machine/whole_key.h"
#include "shell/handlers.h"
#include "shell/place_events.h"
#include "shell/screen_saver.h"

namespace shell {

namespace {

// Gates are evaluated every time a list runs, so a handler can appear or vanish while the player stays.
void run_list(game::Game& game, const world::Place& place, std::span<const world::ListEntry> list, int key) {
    for (const world::ListEntry& entry : list) {
        if (!world::entry_active(place, entry, game.state.world, game.state.items)) continue;
        offer(game, entry.handler, key);
    }
}

}  // namespace

void place_loop_pass(game::Game& game, const world::Place& place) {
    poll_mouse(game);
    // A window closed with moves no save keeps asks as F10 does: the game's own quit prompt.
    if (game.machine.close_requested()) run_list(game, place, place.arrow_list, platform::kScanF10);
    const bool lost = world::is_dead_end(place, game.state.world, game.state.items);
    game.machine.reads_keys(lost ? platform::KeysRead::dead_end : platform::KeysRead::place);
    if (game.machine.key_pressed()) {
        // Scan codes share values with capitals (72 is H, 80 is P): they reach only the arrow list.
        const platform::WholeKey key = platform::read_whole_key(game.machine);
        run_list(game, place, key.extended ? place.arrow_list : place.letter_list, key.code);
    }
    if (game.state.left_button) {
        run_list(game, place, place.arrow_list, kNoKey);
        run_list(game, place, place.letter_list, kNoKey);
    }
    if (game.machine.ended()) return;
    every_pass(game, place);
    idle_check(game);
}

void run_place(game::Game& game, const world::Place& place) {
    hide_pointer(game);
    draw_place_text(game, place);
    if (place.lists_items) items::list_items_here(game);
    after_items_listing(game, place);
    show_pointer(game);
    game.state.leave_place = false;
    on_arrival(game, place);
    do {
        place_loop_pass(game, place);
    } while (!game.state.leave_place && !game.machine.ended());
}

}  // namespace shell
