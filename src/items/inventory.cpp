#include "items/inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "world/places.h"

namespace items {

using namespace platform::literals;

namespace {

constexpr std::string_view kMoneyPrefix = "         $ ";

void draw_box(game::Game& game) {
    screen::panel(game.graphics(), screen::kInventoryPanel, game.state.panel_colour);
    screen::use_small(game.graphics());
    game.graphics().set_colour(15);
}

void draw_row(game::Game& game, const ItemInfo& i) {
    game.graphics().out_text_xy(screen::kInventoryTextX, panel_row(index(i.item)),
                                row_text(platform::tr(i.label), kListFrames).view());
}

// The money line in English: the same indent, the sign before the dollar, thousands grouped
// ("         $1,000,000").
std::string english_money(std::int32_t money) {
    const std::int64_t amount = money;
    const std::string digits = std::to_string(amount < 0 ? -amount : amount);
    std::string out(kMoneyPrefix.substr(0, kMoneyPrefix.size() - 2));
    if (amount < 0) out += '-';
    out += '$';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The money line, written into a fixed buffer: the prefix and the amount in decimal, no padding.
void draw_money_line(game::Game& game) {
    char text[kMoneyPrefix.size() + 12];
    std::size_t n = 0;
    for (char c : kMoneyPrefix) text[n++] = c;
    std::int64_t amount = game.state.world.money;
    if (amount < 0) {
        text[n++] = '-';
        amount = -amount;
    }
    char digits[11];
    std::size_t d = 0;
    do {
        digits[d++] = static_cast<char>('0' + amount % 10);
        amount /= 10;
    } while (amount != 0);
    while (d > 0) text[n++] = digits[--d];
    if (platform::language() != platform::kCzech) {
        game.graphics().out_text_xy(screen::kInventoryTextX, 324, english_money(game.state.world.money));
        return;
    }
    game.graphics().out_text_xy(screen::kInventoryTextX, 324, {text, n});
}

bool lies_here(const game::Game& game, Item i) {
    const game::Position& p = game.state.position;
    return game.state.items.lies_at(i, p.x, p.y, p.z);
}

// The name alone: a translation's word as the catalogue gives it, without the punctuation that the
// reference list sets after each word.
std::string_view bare_name(std::string_view word) {
    while (!word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == ' '))
        word.remove_suffix(1);
    return word;
}

}  // namespace

void clear_placements(ItemState& state) {
    for (PlacementArray& a : state.placement)
        for (auto& column : a)
            for (auto& cell : column) cell.fill(0);
}

// Resets the carried flags but not the placements, so a fresh start needs clear_placements() to
// run before this.
void place_starting_items(ItemState& state) {
    state.set_lies_at(Item::rat, world::kRatsSewer, true);
    state.set_lies_at(Item::can, world::kLandOfficeStreet, true);
    state.carried.fill(false);
    state.set_carried(Item::brute_force, true);
}

// Relies on the centred justification the program keeps between drawing operations.
void draw_inventory_panel(game::Game& game) {
    game.machine.speech_heading(platform::tr("Neseš:"_k));
    draw_box(game);
    for (const ItemInfo& i : kItemTable) {
        if (!game.state.items.is_carried(i.item)) continue;
        draw_row(game, i);
        if (i.item == Item::cash) draw_money_line(game);
    }
}

void draw_items_here_panel(game::Game& game) {
    game.machine.speech_heading(platform::tr("Leží tu:"_k));
    draw_box(game);
    for (const ItemInfo& i : kItemTable)
        if (i.has_placement && lies_here(game, i.item)) draw_row(game, i);
}

std::vector<std::string> words_listed_here(const game::Game& game) {
    std::vector<std::string> out;
    for (const ItemInfo& i : kItemTable)
        if (i.has_placement && lies_here(game, i.item)) out.emplace_back(platform::tr(i.here_word));
    if (platform::language() == platform::kCzech || out.empty()) return out;
    // The language's own word for the last of a list, as the speech joins its lists.
    std::string_view and_word = platform::tr(" a "_k);
    while (and_word.starts_with(' ')) and_word.remove_prefix(1);
    for (std::size_t k = 0; k < out.size(); ++k) {
        std::string name(bare_name(out[k]));
        if (k + 1 == out.size()) out[k] = (k > 0 ? std::string(and_word) : std::string()) + name + ".";
        else out[k] = name + (k + 2 == out.size() ? "" : ",");
    }
    return out;
}

void list_items_here(game::Game& game) {
    platform::Graphics& g = game.graphics();
    screen::use_small(g);
    g.set_colour(1);
    g.set_text_justify(platform::HJustify::left, platform::VJustify::bottom);
    constexpr std::string_view kHeading = "Vidíš tyto věci:"_k;
    constexpr int kHeadingX = 20;
    constexpr std::array kRows = {445, 455};
    const std::vector<std::string> words = words_listed_here(game);
    if (words.empty()) {
        screen::centre_text(g);
        return;
    }
    // The reference layout belongs to the Czech words it was made for: each at its own place. A
    // translation's words have other lengths and its sentence needs its own "and", so every translation
    // is set as a sentence, whatever lies here (a rule by fit would switch layouts as things come and
    // go): one space after each word, on into the second row, under the first name, where the panel
    // ends.
    if (platform::language() == platform::kCzech) {
        std::size_t k = 0;
        for (const ItemInfo& i : kItemTable)
            if (i.has_placement && lies_here(game, i.item)) g.out_text_xy(i.here_x, i.here_y, words[k++]);
    } else {
        const int right = screen::kDescriptionPanel.x2 - 4;
        const int gap = g.text_width(" ");
        const int indent = kHeadingX + g.text_width(kHeading) + gap;
        std::size_t row = 0;
        int x = indent;
        for (const std::string& word : words) {
            const int w = g.text_width(word);
            if (x > indent && x + w > right && row + 1 < kRows.size()) {
                ++row;
                x = indent;
            }
            g.out_text_xy(x, kRows[row], word);
            x += w + gap;
        }
    }
    g.out_text_xy(kHeadingX, kRows[0], kHeading);
    screen::centre_text(g);
}

}  // namespace items
