// The about screen and the story screen drawn over it, each closed by one whole key.
#include "shell/opening_screens.h"

#include "game/pointer.h"
#include "platform/language.h"
#include "platform/machine/whole_key.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "shell/opening_texts.h"
#include "shell/spoken_help.h"

namespace shell {

namespace {

// One character to a fixed 15-pixel cell, each with a click of the speaker.
void typewriter(platform::Machine& m, std::string_view line, int y) {
    for (int i = 1; i <= static_cast<int>(line.size()); ++i) {
        m.gfx().out_text_xy(115 + 15 * i, y, line.substr(static_cast<std::size_t>(i - 1), 1));
        m.sound(2000);
        m.delay(3);
        m.nosound();
        m.delay(30);
    }
}

void about_screen(game::Game& game) {
    platform::Graphics& g = game.graphics();
    const int panel_colour = game.state.panel_colour;
    // The justification is still the start-up's left and top until the notices.
    g.clear_device();
    screen::panel(g, 80, 40, 560, 415, panel_colour);
    screen::bevelled_box(g, 80, 80, 560, 120, panel_colour);

    screen::use_script(g);
    screen::write_at(g, 100, 30, 12, kEdition);
    screen::write_at(g, 420, 30, 10, kVersion);

    screen::use_medium(g);
    g.set_colour(14);
    typewriter(game.machine, platform::tr(kTitleLine1), 80);
    typewriter(game.machine, platform::tr(kTitleLine2), 100);

    screen::bevelled_box(g, 80, 130, 560, 250, panel_colour);
    for (const CreditRow& row : kCredits) {
        screen::use_medium(g);
        screen::write_at(g, row.label_x, row.label_y, 10, row.label);
        screen::use_script(g);
        screen::write_at(g, row.name_x, row.name_y, 11, row.name);
    }

    screen::bevelled_box(g, 80, 260, 560, 340, panel_colour);
    screen::centre_text(g);
    screen::use_small(g);
    for (const PlacedText& notice : kNotices) {
        screen::write_at(g, notice.x, notice.y, notice.colour, notice.text);
        // The speech's own keys are told with the game's (the screen shows only the game's).
        if (notice.text == kControls) game.machine.speech_note(speech_keys());
    }

    g.set_colour(10);
    play_cue(game, "uvod.voc");  // nothing when sound is off
    screen::write_at(g, 320, 455, 10, kKeyPrompt);
    platform::read_whole_key(game.machine);
}

void story_screen(game::Game& game) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kScreenFrame, game.state.panel_colour);
    screen::use_script(g);
    for (const StoryLine& line : kStory) screen::write_at(g, kStoryX, line.y, 15, line.text);
    screen::use_small(g);
    screen::write_at(g, 320, 455, 14, kKeyPrompt);
    platform::read_whole_key(game.machine);
}

}  // namespace

void about_and_story(game::Game& game) {
    about_screen(game);
    story_screen(game);
}

}  // namespace shell
