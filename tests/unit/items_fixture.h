// A game on a headless machine for driving the item dialogs directly: keys from a script, the
// transcript read back, and a move log in a fresh directory for the trail that ends every dialog.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "items/inventory.h"
#include "items/item_table.h"
#include "platform/headless/headless_backend.h"
#include "platform/kamenicky.h"
#include "platform/machine/machine.h"
#include "platform/printing/printer.h"
#include "platform/script/script.h"
#include "platform/startup/options.h"
#include "route/move_log.h"
#include "screen/text_styles.h"

namespace items_test {

// The key lines of a script: {"Down", "Enter", "k"}.
inline std::string keys(std::initializer_list<const char*> names) {
    std::string s;
    for (const char* n : names) s += std::string("key ") + n + "\n";
    return s;
}

// n presses of Down, then Enter: selects the row 233 + 13n; then the keys of `then`.
inline std::string select_row(int n, const std::string& then = "") {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Down\n";
    return s + "key Enter\n" + then;
}
inline std::string select(items::Item i, const std::string& then = "") {
    return select_row(items::index(i), then);
}

// A transcript line of a centred text: `text X Y font=F size=S colour=C justify=1,1 "STRING"`.
inline std::string text_line(int x, int y, int font, int size, int colour, const std::string& utf8,
                             const char* justify = "1,1") {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " font=" + std::to_string(font) +
           " size=" + std::to_string(size) + " colour=" + std::to_string(colour) + " justify=" + justify +
           " \"" + utf8 + "\"";
}

// A row text as the transcript shows it: frames as \xNN, the label padded to 16 characters.
inline std::string row(const std::string& label_utf8, bool highlight = false) {
    std::size_t chars = 0;
    for (unsigned char c : label_utf8) chars += (c & 0xC0) != 0x80;
    const std::string open = highlight ? "\\x10" : "\\x12", close = highlight ? "\\x11" : "\\x13";
    return open + "  " + label_utf8 + std::string(16 - chars, ' ') + close;
}
inline const std::string kEmptyMarkerText = "\\x10" + std::string(18, ' ') + "\\x11";

// A row of the inventory box as drawn by the panels (small style, colour 15).
inline std::string panel_line(int row_y, const std::string& label_utf8) {
    return text_line(567, row_y, 2, 4, 15, row(label_utf8));
}

class ItemsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::mt19937_64 rng(std::random_device{}());
        dir_ = std::filesystem::temp_directory_path() / ("korvel-items-" + std::to_string(rng()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        game.reset();
        machine.reset();
        std::filesystem::current_path(old_dir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A fresh game at the start state, standing at `at`, with the script's keys waiting; sound on.
    void start(const std::string& script, game::Position at = {16, 5, 1}) {
        game.reset();
        machine.reset();
        platform::WallClock clock;
        platform::parse_clock(platform::kDefaultClock, clock);
        platform::Transcript transcript;
        ASSERT_TRUE(transcript.open((dir_ / "transcript.txt").string()));
        const platform::ParsedScript parsed = platform::parse_script(script);
        ASSERT_EQ(parsed.error, "");
        machine = std::make_unique<platform::Machine>(
            std::make_unique<platform::HeadlessBackend>(parsed.commands, clock, platform::Adapter::vga),
            nullptr, std::move(transcript));
        ASSERT_TRUE(machine->set_graphics_mode());
        game = std::make_unique<game::Game>(*machine);
        screen::centre_text(game->graphics());  // the program keeps this between drawing operations
        items::clear_placements(game->state.items);
        items::place_starting_items(game->state.items);
        game->state.position = at;
        game->state.sound_off = false;
        game->state.panel_colour = 1;
        game->state.button_colour = 1;
        route::create_log(*game);
        route::append_position(*game, at.x, at.y, at.z);
        mark_ = lines().size();
    }

    // Runs a dialog; fails the test when it wanted more keys than the script holds.
    template <class F>
    void run(F dialog) {
        mark_ = lines().size();
        dialog(*game);
        if (machine->ended()) ADD_FAILURE() << "the dialog wanted more input than the script gave";
    }

    // Whether a key of the script is still unread; the first look past the script's end ends the run.
    bool input_left() { return machine->key_pressed(); }

    std::vector<std::string> lines() const {
        if (machine) machine->transcript().flush();  // read mid-run, between two looks for input
        std::ifstream in(dir_ / "transcript.txt");
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The transcript lines written by the last run().
    std::vector<std::string> run_lines() const {
        std::vector<std::string> all = lines();
        std::vector<std::string> out;
        for (std::size_t i = std::min(mark_, all.size()); i < all.size(); ++i)
            if (all[i].rfind("exit ", 0) != 0) out.push_back(all[i]);  // left by input_left()
        return out;
    }
    // Index of the first line of the last run that contains `needle`, or -1.
    int find(const std::string& needle, int from = 0) const {
        const std::vector<std::string> l = run_lines();
        for (std::size_t i = static_cast<std::size_t>(from); i < l.size(); ++i)
            if (l[i].find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    bool has(const std::string& needle) const { return find(needle) >= 0; }
    int count(const std::string& needle) const {
        int n = 0;
        for (const std::string& l : run_lines()) n += l.find(needle) != std::string::npos;
        return n;
    }

    // The end of every dialog: the inventory panel with what is carried now as the last texts, and the
    // dialog panel redrawn as the trail (the marker of the logged position, no message text left).
    void expect_inventory_and_trail_at_the_end() {
        std::vector<std::string> expected;
        for (const items::ItemInfo& i : items::kItemTable) {
            if (!it().is_carried(i.item)) continue;
            expected.push_back(
                panel_line(items::panel_row(items::index(i.item)), platform::kamenicky_to_utf8(i.label)));
            if (i.item == items::Item::cash)
                expected.push_back(
                    text_line(567, 324, 2, 4, 15, "         $ " + std::to_string(world().money)));
        }
        const std::vector<std::string> l = run_lines();
        ASSERT_GE(l.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(l.end() - static_cast<long>(expected.size()), l.end()), expected);
        const platform::Framebuffer& fb = machine->framebuffer();
        const game::Position p = game->state.position;
        // The marker is a circle of radius 1 around the cell's point.
        EXPECT_EQ(fb.at(10 * p.x + 21, 10 * p.y + 20), 15);
        EXPECT_EQ(fb.at(10 * p.x + 19, 10 * p.y + 20), 15);
        int yellow = 0;
        for (int y = 20; y < 156; ++y)
            for (int x = 25; x < 266; ++x) yellow += fb.at(x, y) == 14;
        EXPECT_EQ(yellow, 0) << "a message is still in the dialog panel";
    }

    items::ItemState& it() { return game->state.items; }
    game::WorldState& world() { return game->state.world; }

    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<game::Game> game;

private:
    std::filesystem::path old_dir_, dir_;
    std::size_t mark_ = 0;
};

}  // namespace items_test
