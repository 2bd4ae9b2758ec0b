#include "route/file_name_entry.h"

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
constexpr int kMaxKeystrokes = 16;

// The field is said as the key typed (a letter, "mezera", "smazáno"); F8 says the whole name.
void redraw_field(game::Game& game, const std::string& name, std::uint8_t key) {
    const char typed[2] = {static_cast<char>(key), 0};
    game.machine.speech_note(key == platform::kBackspace ? platform::tr("smazáno"_k)
                             : key == ' '                ? platform::tr("mezera"_k)
                                                         : std::string_view(typed, 1));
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
    screen::write_at(g, screen::kDialogTextX, 40, 14, " Zadej jméno souboru :"_k);
    screen::write_at(g, screen::kDialogTextX, 60, 14, "( maximálně 8 znaků )"_k);
    std::string name;
    game.state.spoken_list.entry = &name;
    game.machine.expect_name(true);
    for (int keystroke = 1;; ++keystroke) {
        // An extended key counts as its scan code: the arrows type H, K, M, P and F1 a semicolon.
        const std::uint8_t key = platform::read_whole_key(game.machine).code;
        if (key == platform::kEnter || game.machine.ended()) break;
        if (key == platform::kBackspace) {
            if (!name.empty()) name.pop_back();
        } else {
            name += static_cast<char>(key);
        }
        redraw_field(game, name, key);
        if (name.size() > kMaxName) break;
        // The 16th keystroke ends the entry as if Enter followed it.
        if (keystroke == kMaxKeystrokes) break;
    }
    game.state.spoken_list.entry = nullptr;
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
