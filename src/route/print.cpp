// The print dialog: the walked route of the move log sent to the printer as Czech direction words
// without diacritics, after a heading with the printer's draft and letter-quality codes.
#include <array>
#include <string_view>

#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/printing/printer.h"
#include "route/dialog_panel.h"
#include "route/dialogs.h"
#include "route/trail.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace route {

using namespace platform::literals;

namespace {

constexpr std::string_view kNewLine = "\r\n";
// ESC x 0 is draft, ESC x 1 letter quality: only the game's name is printed in letter quality.
constexpr std::string_view kHeadingBefore = "Pozice ze hry "_k;
constexpr std::string_view kHeadingAfter = " - vypis stisknutych pohybovych klaves"_k;
static_assert(3 + kHeadingBefore.size() + 12 + kHeadingAfter.size() == 67);

std::string heading() {
    return "\x1bx0" + std::string(platform::tr(kHeadingBefore)) + "\x1bx1Korvel\x1bx0" +
           std::string(platform::tr(kHeadingAfter));
}
constexpr std::string_view kRule = "---------------------------------------------------------------";
static_assert(kRule.size() == 63);
constexpr std::string_view kEnd = " konec."_k;
constexpr int kWordsPerLine = 10;
constexpr int kLastBreak = 200;  // from the 201st word on the route runs on one line

// The six tests against the previous position, in the order they are made.
enum class Field { x, y, z };
struct Direction {
    Field field;
    int step;  // this field = the previous one + step
    std::string_view word;
};
constexpr std::array<Direction, 6> kDirections = {{
    {Field::x, +1, " vychod,"_k},
    {Field::x, -1, " zapad,"_k},
    {Field::y, +1, " jih,"_k},
    {Field::y, -1, " sever,"_k},
    {Field::z, +1, " nahoru,"_k},
    {Field::z, -1, " dolu,"_k},
}};

int value(const LoggedPosition& p, Field f) { return f == Field::x ? p.x : f == Field::y ? p.y : p.z; }

// Open, one empty line, close; a failure of any step only tells the player.
bool printer_ready(platform::Printer& printer) {
    const int opened = printer.open();
    const int written = opened == 0 ? printer.write(kNewLine) : opened;
    const int closed = printer.close();
    return opened == 0 && written == 0 && closed == 0;
}

// The printout on its way: a printer that fails at any step (offline, a command that ended early, a
// full disk) is not ready, the rest of the printout goes nowhere and the game goes on.
struct Printout {
    platform::Printer& printer;
    bool failed = false;

    void send(std::string_view bytes) {
        if (!failed && printer.write(bytes) != 0) failed = true;
    }
};

// False when the printer failed during the printout.
bool print_route(game::Game& game) {
    LogReader log(game);
    Printout out{game.machine.printer()};
    out.failed = out.printer.open() != 0;
    out.send(kNewLine);
    out.send(heading());
    out.send(kNewLine);
    out.send(kRule);
    out.send(kNewLine);
    LoggedPosition previous{game::kStart.x, game::kStart.y, game::kStart.z};  // the log starts there
    int words = 0;
    LoggedPosition p;
    while (log.next(p)) {
        for (const Direction& d : kDirections) {
            if (value(p, d.field) != value(previous, d.field) + d.step) continue;
            out.send(platform::tr(d.word));
            ++words;
        }
        // Tested after every line: a line without a word keeps the count and breaks the line again.
        if (words > 0 && words <= kLastBreak && words % kWordsPerLine == 0) out.send(kNewLine);
        previous = p;
    }
    out.send(platform::tr(kEnd));
    out.send(kNewLine);
    if (out.printer.close() != 0) out.failed = true;
    log.close();
    return !out.failed;
}

}  // namespace

LoggedPosition print_dialog(game::Game& game, int panel_colour) {
    script_panel(game, panel_colour, {"Chceš vytisknout"_k, " tvoji pozici ?"_k});
    if (!yes_no_prompt(game, 130)) return trail_display(game, panel_colour);
    script_panel(game, panel_colour, {"Čekám na stisk"_k, "libovolné"_k, "klávesy pro"_k, "tisk pozice."_k});
    any_key_wait(game);
    script_panel(game, panel_colour, {"Prosím čekej"_k, "tisknu pozici."_k});
    game.machine.speech_now();  // the printing does not look for input before the panel is gone
    if (!printer_ready(game.machine.printer()) || !print_route(game))
        notice(game, panel_colour, "Tiskárna není"_k, "připravena."_k);
    else if (const std::string& where = game.machine.printer().destination(); !where.empty())
        game.machine.speech_note(std::string(platform::tr("Tisk odešel do: "_k)) +
                                 platform::utf8_to_kamenicky(where) + ".");
    return trail_display(game, panel_colour);
}

}  // namespace route
