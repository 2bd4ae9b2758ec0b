/*
 * Puts the current game state into sentences for the speech, built afresh at each call and kept
 * nowhere. The object hands itself to the machine when constructed and withdraws when destroyed;
 * in between it answers through the Describer interface. What a dialog has put in spoken_list goes
 * before the place: the ways and the screen text look there first, and turn to the place table by
 * the player's position only when no dialog has something to say.
 */
#include "shell/spoken_help.h"

#include <array>
#include <string_view>
#include <vector>

#include "items/inventory.h"
#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/speech/spoken_forms.h"
#include "screen/layout.h"
#include "shell/handler_table.h"
#include "world/place_table.h"

namespace shell {

using namespace platform::literals;

namespace {

// The key that presses a button, as F6 names it.
std::string key_name(const screen::ButtonLayout& b) {
    if (b.kind == screen::ButtonKind::text)
        return std::string(platform::tr("klávesa "_k)) + static_cast<char>(b.key1);
    // For the other kinds key1 is compared with scan codes: the four arrows get words, and a key
    // that is none of them, such as a function key, is called by its button's label.
    switch (b.key1) {
    case platform::kScanLeft: return std::string(platform::tr("šipka vlevo"_k));
    case platform::kScanRight: return std::string(platform::tr("šipka vpravo"_k));
    case platform::kScanUp: return std::string(platform::tr("šipka nahoru"_k));
    case platform::kScanDown: return std::string(platform::tr("šipka dolů"_k));
    default: return std::string(b.label);
    }
}

// "a", "a a b", "a, b a c".
std::string listing(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word is joined by the conjunction and the earlier ones by commas: with three
        // words, i = 1 adds a comma and i = 2 the conjunction. A single word gets neither.
        if (i > 0) out += i + 1 == words.size() ? platform::tr(" a "_k) : ", ";
        out += words[i];
    }
    return out;
}

// "a, klávesa A; b, klávesa B": a pause after each choice.
std::string with_keys(const std::vector<const HandlerRow*>& rows) {
    std::string out;
    for (const HandlerRow* r : rows) {
        if (!out.empty()) out += "; ";
        out += std::string(platform::tr(r->phrase)) + ", " + key_name(screen::button(r->button));
    }
    return out;
}

std::string function_keys() {
    std::string out(platform::tr("Funkční klávesy: "_k));
    // The heading is already in out, so its emptiness can't tell the first key from the rest as it
    // does in with_keys().
    bool first = true;
    for (const screen::ButtonLayout& b : screen::kButtons) {
        // The keys come from the screen's buttons, not from the place's lists, so the sentence is
        // the same at every place.
        if (b.kind != screen::ButtonKind::function_key) continue;
        if (!first) out += "; ";
        first = false;
        out += std::string(b.label) + " " + std::string(platform::tr(b.caption1.text)) + " " +
               std::string(platform::tr(b.caption2.text));
    }
    return out + ".";
}

// The amount as "1000000 $", said in words with the currency ("milion dolarů", "a million dollars") by
// the speech's spoken forms, whatever the screen shows.
std::string dollars(std::int32_t amount) { return std::to_string(amount) + " $"; }

std::string position_text(const game::Position& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

}  // namespace

std::string speech_keys() {
    return std::string(platform::tr(
               "Řeč: F5 znovu, Shift+F5 dřívější, F6 co tu můžeš, F7 co neseš, F8 obrazovka."_k)) +
           " " +
           std::string(platform::tr("Ctrl ticho, Ctrl+šipka nahoru rychleji, Ctrl+šipka dolů pomaleji."_k));
}

// The machine is given the bare address of this object, so the object must stay where it was
// built.
SpokenHelp::SpokenHelp(game::Game& game) : game_(game) { game_.machine.set_describer(this); }

// Clears the address before the object goes away; game_ is a reference, so the game has to outlive
// this object.
SpokenHelp::~SpokenHelp() { game_.machine.set_describer(nullptr); }

std::string SpokenHelp::key_taken(std::uint8_t code) {
    // The marks the prompt blinks: N for no, any other key yes.
    if (!game_.state.spoken_list.yes_no) return {};
    return code == 'N' || code == 'n' ? "N" : "A";
}

std::string SpokenHelp::ways_and_actions() {
    // A dialog's own choices win over an open list, and either of them keeps the place's ways from
    // being told.
    if (!game_.state.spoken_list.choices.empty())
        return std::string(platform::tr(game_.state.spoken_list.choices));
    if (game_.state.spoken_list.open)
        return std::string(
            platform::tr("Šipka nahoru a šipka dolů posunou rámeček, Enter vybere řádek pod ním."_k));
    const game::Position& p = game_.state.position;
    const world::Place* place = world::find_place(p.x, p.y, p.z);
    if (!place) return {};
    // The live buttons, in the order of the place's lists, each once (a looping place's stay variants
    // press the same buttons as the plain ways).
    std::vector<const HandlerRow*> ways, actions;
    std::array<bool, screen::kButtonCount> told{};
    for (const auto* list : {&place->arrow_list, &place->letter_list}) {
        for (const world::ListEntry& entry : *list) {
            // A closed gate silences its entries: at (16, 7, 1) after a littering arrest no way
            // and no action is left, so the text says that no way leads on and goes straight to
            // the function keys.
            if (!world::entry_active(*place, entry, game_.state.world, game_.state.items)) continue;
            // Pointers to the rows are kept past this loop, so handler_row() has to return a
            // reference to a lasting row.
            const HandlerRow& row = handler_row(entry.handler);
            const auto b = static_cast<std::size_t>(row.button);
            if (told[b] || row.phrase.empty()) continue;
            told[b] = true;
            (row.kind == HandlerKind::move ? ways : actions).push_back(&row);
        }
    }
    std::string out = ways.empty() ? std::string(platform::tr("Odsud nevede žádná cesta."_k))
                                   : std::string(platform::tr("Můžeš jít: "_k)) + with_keys(ways) + ".";
    if (!actions.empty()) out += std::string(platform::tr(" Můžeš: "_k)) + with_keys(actions) + ".";
    return out + " " + function_keys() + " " + speech_keys();
}

std::string SpokenHelp::carried() {
    std::vector<std::string_view> labels;
    // Items are told in the order of the item table, not in that in which they were taken.
    for (const items::ItemInfo& i : items::kItemTable)
        if (game_.state.items.is_carried(i.item)) labels.push_back(platform::tr(i.label));
    std::string out = labels.empty() ? std::string(platform::tr("Nic neneseš."_k))
                                     : std::string(platform::tr("Neseš: "_k)) + listing(labels) + ".";
    // The money is shown with the cash, and only while it is carried.
    if (game_.state.items.is_carried(game::Item::cash))
        out += std::string(platform::tr(" Máš "_k)) + dollars(game_.state.world.money) + ".";
    return out;
}

std::string SpokenHelp::screen() {
    const game::SpokenList& list = game_.state.spoken_list;
    std::string out;
    // A file name being typed comes first, whatever else the dialog has set; an empty one is said
    // to be empty instead of leaving the sentence unfinished.
    if (list.entry) {
        for (std::string_view line : list.question) platform::append_line(out, platform::tr(line));
        out += " ";
        if (list.entry->empty()) return out + std::string(platform::tr("Jméno souboru je zatím prázdné."_k));
        return out + std::string(platform::tr("Jméno souboru: "_k)) + *list.entry;
    }
    if (list.in_panel && !list.open) {
        // A dialog says what its panel shows; a yes/no prompt's keys are only its blinking marks.
        const screen::Rect& r = screen::kDialogPanel;
        out = game_.machine.speech_shown(r.x1, r.y1, r.x2, r.y2);
        if (list.yes_no) out += " " + std::string(platform::tr(list.choices));
        return out;
    }
    if (list.open) {
        for (std::string_view line : list.question) platform::append_line(out, platform::tr(line));
        return out + " " + std::string(platform::tr("Na řádku:"_k)) + " " + std::string(list.row) + ", " +
               list.place + ".";
    }
    const game::Position& p = game_.state.position;
    const world::Place* place = world::find_place(p.x, p.y, p.z);
    if (!place) return {};
    out = position_text(p) + ".";
    // Only the office row has a second description; without the event test, carrying the red
    // folder would leave every other place without its text.
    const bool shot =
        place->event == world::PlaceEvent::office && game_.state.items.is_carried(game::Item::red_folder);
    for (const world::DescriptionLine& line : shot ? place->second_description : place->description)
        platform::append_line(out, platform::tr(line.text));
    if (place->event == world::PlaceEvent::postwoman && game_.state.world.postwoman_present)
        platform::append_line(out, platform::tr("Vidíš pošťačku."_k));
    if (place->lists_items) {
        // Gathered apart from out, so that the heading is added only when at least one word was
        // listed.
        std::string here;
        for (const std::string& word : items::words_listed_here(game_)) platform::append_line(here, word);
        if (!here.empty())
            platform::append_line(out, std::string(platform::tr("Vidíš tyto věci:"_k)) + " " + here);
    }
    // The date panel, shown beside the place and never said on its own.
    const screen::Rect& d = screen::kDatePanel;
    if (std::string date = game_.machine.speech_shown(d.x1, d.y1, d.x2, d.y2); !date.empty())
        platform::append_line(out, std::string(platform::tr("Dnes je "_k)) + date + ".");
    return out;
}

}  // namespace shell
