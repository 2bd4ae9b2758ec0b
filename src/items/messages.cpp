/*
 * Draws the text of the item dialogs and carries out the steps they share. message clears the
 * panel and writes the main text, say_lines adds more without clearing, and outcome joins a
 * message to a closing line and a wait for a key. choose_carried_item runs the selection over the
 * carried items, and end_dialog puts the inventory panel and the trail back. Font, colour and
 * justification are set on the shared graphics and stay set afterwards.
 */
#include "items/messages.h"

#include "game/pointer.h"
#include "items/inventory.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "route/trail.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace items {

using namespace platform::literals;

void dialog_panel(game::Game& game) {
    screen::panel(game.graphics(), screen::kDialogPanel, game.state.panel_colour);
}

void set_style(game::Game& game, Style style) {
    platform::Graphics& g = game.graphics();
    switch (style) {
    case Style::script: screen::use_script(g); break;
    case Style::small: screen::use_small(g); break;
    case Style::small5: screen::use_small5(g); break;
    case Style::medium: screen::use_medium(g); break;
    }
    // The lines are placed by their middle at kDialogTextX, so centring has to be set along with
    // the font.
    screen::centre_text(g);
}

void say_lines(game::Game& game, Style style, int colour, std::initializer_list<Line> lines) {
    set_style(game, style);
    game.graphics().set_colour(colour);
    for (const Line& l : lines) {
        // A translation marks the keys of a question apart ("the bin (|k|) or the sofa (|p|) ?").
        if (const std::string_view shown = platform::tr(l.text); shown.find('|') != std::string_view::npos)
            screen::marked_letters(game.graphics(), screen::kDialogTextX, l.y, shown);
        else game.graphics().out_text_xy(screen::kDialogTextX, l.y, l.text);
    }
}

void message(game::Game& game, Style style, std::initializer_list<Line> lines) {
    dialog_panel(game);
    say_lines(game, style, 14, lines);
}

void closing_line(game::Game& game, int y) {
    say_lines(game, Style::small, 15, {{y, "Čekám na stisk libovolné klávesy."_k}});
}

void close_message(game::Game& game, int y) {
    closing_line(game, y);
    game::wait_for_answer(game);
}

void outcome(game::Game& game, Style style, std::initializer_list<Line> lines, int closing_y) {
    message(game, style, lines);
    close_message(game, closing_y);
}

void script_refusal(game::Game& game, std::string_view text) { outcome(game, Style::script, {{30, text}}); }

// Returns an item even when the row is empty or the program has ended, so callers have to check
// machine.ended() and is_carried first. It draws no list itself and relies on the inventory panel
// being on the screen.
Item choose_carried_item(game::Game& game, std::string_view second_line) {
    game.state.spoken_list.question = {"Vyber si věc,"_k, second_line, {}};
    message(game, Style::script, {{30, "Vyber si věc,"_k}, {60, second_line}});
    say_lines(game, Style::small, 15,
              {{100, "Výběr proveď pohybem šipek"_k},
               {120, "v okénku s nasbíranými věcmi"_k},
               {140, "a potvrď Entrem."_k}});
    const int k = row_index(item_selection(game, SelectionRows::carried));
    return kItemTable[static_cast<std::size_t>(k)].item;
}

void end_dialog(game::Game& game) {
    // The take and examine dialogs paint their own list over the inventory, so it is drawn again
    // here.
    draw_inventory_panel(game);
    route::trail_display(game, game.state.panel_colour);
}

void cue(game::Game& game, const char* file_name) {
    game::play_cue(game, file_name);
    game::set_pointer_shape(game);
}

}  // namespace items
