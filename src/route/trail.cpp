/*
 * Reads the move log through LogReader and turns it into dots in the dialog panel or into one
 * sentence for the speech. Nothing is kept between calls, so each result is read afresh from the
 * log. The hint borrows the same panel for a proverb, then ends in trail_display, whose result it
 * passes on.
 */
#include "route/trail.h"

#include <array>
#include <string_view>

#include "platform/kamenicky.h"
#include "platform/language.h"
#include "route/dialogs.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "world/place_table.h"

namespace route {

using namespace platform::literals;

namespace {

struct Proverb {
    std::array<std::string_view, 4> lines;
    // How many of the four lines are in use, counted from the first; the others stay empty.
    int count;
};

constexpr std::array<Proverb, 10> kProverbs = {{
    {{"Bez peněz"_k, "do hospody nelez!"_k}, 2},
    {{"Kdo chce psa bít,"_k, "vždycky si hůl"_k, "najde!"_k}, 3},
    {{"Jablko nepadá"_k, "daleko od stromu!"_k}, 2},
    {{"Nepůjde-li hora"_k, "k Mohamedovi,"_k, "musí Mohamed"_k, "k hoře!"_k}, 4},
    {{"Tak dlouho se"_k, "chodí se džbánem"_k, "pro vodu, až"_k, "se ucho utrhne!"_k}, 4},
    {{"Bez práce"_k, "nejsou koláče!"_k}, 2},
    {{"První vlašťovka"_k, "jaro nedělá!"_k}, 2},
    {{"Kdo jinému"_k, "jámu kopá,"_k, "sám do ní padá!"_k}, 3},
    {{"Kdo se bojí,"_k, "nesmí do lesa!"_k}, 2},
    {{"Jak si kdo ustele,"_k, "tak si lehne!"_k}, 2},
}};

}  // namespace

LoggedPosition trail_display(game::Game& game, int panel_colour) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kDialogPanel, panel_colour);
    LogReader log(game);
    g.set_colour(15);
    LoggedPosition last, p;
    while (log.next(p)) {
        // A cell at x 16, y 5 gets its dot at 180, 70. z plays no part, so positions above one
        // another share a dot.
        g.circle(screen::trail_dot_x(p.x), screen::trail_dot_y(p.y), 1);
        last = p;
    }
    log.close();
    // A log emptied or spoilt from outside leads nowhere: the player starts again where every log does.
    if (!world::find_place(last.x, last.y, last.z)) return {game::kStart.x, game::kStart.y, game::kStart.z};
    return last;
}

std::string trail_summary(game::Game& game) {
    LogReader log(game);
    LoggedPosition first, last, p;
    int count = 0;
    while (log.next(p)) {
        // True for the first entry alone, since the count is raised after the test.
        if (count++ == 0) first = p;
        last = p;
    }
    log.close();
    // Without this return an empty log would give -1 steps and two positions that were never read.
    if (count == 0) return std::string(platform::tr("Trasa je prázdná."_k));
    auto at = [](const LoggedPosition& q) {
        return std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z);
    };
    // The first entry is where the trail begins, not a step: 13 logged positions make 12 steps.
    const int steps = count - 1;
    const std::string_view word = platform::counted(steps, "krok"_k, "kroky"_k, "kroků"_k);
    return std::string(platform::tr("Trasa, "_k)) + std::to_string(steps) + " " + std::string(word) +
           std::string(platform::tr(", od "_k)) + at(first) + std::string(platform::tr(" do "_k)) + at(last) +
           ".";
}

LoggedPosition hint_screen(game::Game& game, int panel_colour) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kDialogPanel, panel_colour);
    screen::use_script(g);
    screen::centre_text(g);
    g.set_colour(14);
    game.machine.randomize();
    // The bound must stay equal to the size of kProverbs, because the number drawn is used as an
    // index unchecked.
    const Proverb& proverb = kProverbs[static_cast<std::size_t>(game.machine.random(10))];
    // Four lines stand at y 30, 60, 90 and 120; a fifth would land on the prompt at 150.
    for (int i = 0; i < proverb.count; ++i)
        g.out_text_xy(screen::kDialogTextX, 30 + 30 * i, proverb.lines[i]);
    screen::use_small(g);
    screen::write_at(g, screen::kDialogTextX, 150, 10, "Čekám na stisk libovolné klávesy..."_k);
    any_key_wait(game);
    return trail_display(game, panel_colour);
}

}  // namespace route
