#include "route/file_name_entry.h"

#include <array>

#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/machine/whole_key.h"
#include "route/dialog_panel.h"
#include "route/dialogs.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace route {

using namespace platform::literals;

namespace {

constexpr std::size_t kMaxName = 8;
constexpr std::array<std::string_view, 2> kAsk = {" Zadej jméno souboru :"_k, "( maximálně 8 znaků )"_k};
constexpr int kMaxKeystrokes = 16;

// A character of the name as said: a letter as itself, a space by its name.
std::string said_character(char c) {
    return c == ' ' ? std::string(platform::tr("mezera"_k)) : std::string(1, c);
}

// The field is said as the key typed (a letter, "mezera", "smazáno" with what it removed); F8 says the
// whole name.
void redraw_field(game::Game& game, const std::string& name, std::uint8_t key, std::optional<char> removed) {
    std::string echo;
    if (key != platform::kBackspace) echo = said_character(static_cast<char>(key));
    else if (removed) echo = std::string(platform::tr("smazáno"_k)) + " " + said_character(*removed);
    else echo = platform::tr("Jméno souboru je zatím prázdné."_k);
    game.machine.speech_echo(echo);
    game.machine.speech_quiet(true);
    platform::Graphics& g = game.graphics();
    screen::panel(g, 30, 80, 260, 120, 0);
    screen::use_default(g);
    screen::centre_text(g);
    screen::write_at(g, screen::kDialogTextX, 100, 15, name);
    game.machine.speech_quiet(false);
}

}  // namespace

std::optional<std::string> file_name_entry(game::Game& game, int panel_colour) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kDialogPanel, panel_colour);
    screen::use_small(g);
    screen::centre_text(g);
    screen::write_at(g, screen::kDialogTextX, 40, 14, kAsk[0]);
    screen::write_at(g, screen::kDialogTextX, 60, 14, kAsk[1]);
    std::string name;
    game::SpokenList& spoken = game.state.spoken_list;
    spoken.entry = &name;
    spoken.question = {kAsk[0], kAsk[1], {}};
    spoken.choices = "Napiš jméno, nejvýš 8 znaků. Backspace smaže poslední znak, Enter jméno potvrdí."_k;
    game.machine.expect_name(true);
    for (int keystroke = 1;; ++keystroke) {
        // An extended key counts as its scan code: the arrows type H, K, M, P and F1 a semicolon.
        const std::uint8_t key = platform::read_whole_key(game.machine).code;
        if (key == platform::kEnter || game.machine.ended()) break;
        std::optional<char> removed;
        if (key == platform::kBackspace) {
            if (!name.empty()) removed = name.back(), name.pop_back();
        } else {
            name += static_cast<char>(key);
        }
        redraw_field(game, name, key, removed);
        if (name.size() > kMaxName) break;
        // The 16th keystroke ends the entry as if Enter followed it.
        if (keystroke == kMaxKeystrokes) break;
    }
    spoken.entry = nullptr;
    spoken.choices = {};
    game.machine.expect_name(false);
    if (game.machine.ended()) return std::nullopt;
    // An empty name names no file; it is refused like one that is too long. A code 0 cannot be part of
    // a file name.
    if (name.empty() || name.size() > kMaxName || name.find('\0') != std::string::npos) {
        notice(game, panel_colour, "Chybně zadaný"_k, "název souboru."_k);
        return std::nullopt;
    }
    return name;
}

}  // namespace route
