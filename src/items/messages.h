// The frame every item-dialog message is drawn in: a fresh dialog panel, lines centred on it (x 145) in
// one of the four text styles, and the closing prompt with its key wait.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/game.h"
#include "game/pointer.h"
#include "items/item_table.h"

namespace items {

enum class Style { script, small, small5, medium };

struct Line {
    int y;
    std::string_view text;
};

void dialog_panel(game::Game& game);
void set_style(game::Game& game, Style style);
// The lines centred on the dialog panel in one colour and style.
void say_lines(game::Game& game, Style style, int colour, std::initializer_list<Line> lines);
// A fresh dialog panel with the lines in colour 14.
void message(game::Game& game, Style style, std::initializer_list<Line> lines);
// "Čekám na stisk libovolné klávesy." in the small style, colour 15.
void closing_line(game::Game& game, int y = 150);
// The closing line and the key wait.
void close_message(game::Game& game, int y = 150);
// An outcome: the lines in a fresh dialog panel and the closing line at closing_y; then what it does to
// the game, its cue if it has one, and the key wait.
template <typename Effect>
void outcome(game::Game& game, Style style, std::initializer_list<Line> lines, int closing_y, Effect&& effect,
             const char* cue_file = nullptr);
// An outcome that only tells: the lines, the closing line and the key wait.
void outcome(game::Game& game, Style style, std::initializer_list<Line> lines, int closing_y = 150);
// "Nelze !" and "Bez využití.": a script line at 30, the closing line at 150, the key wait.
void script_refusal(game::Game& game, std::string_view text);
// The opening of the dialogs that pick a carried item: "Vyber si věc," and the dialog's own second
// line, then how to choose. Returns the chosen item.
Item choose_carried_item(game::Game& game, std::string_view second_line);
// Every item dialog ends with the inventory panel and the trail in the dialog panel.
void end_dialog(game::Game& game);
// Plays a cue and gives the pointer its shape back, as after every cue during play.
void cue(game::Game& game, const char* file_name);

template <typename Effect>
void outcome(game::Game& game, Style style, std::initializer_list<Line> lines, int closing_y, Effect&& effect,
             const char* cue_file) {
    message(game, style, lines);
    closing_line(game, closing_y);
    effect();
    if (cue_file) cue(game, cue_file);
    game::wait_for_key(game);
}

}  // namespace items
