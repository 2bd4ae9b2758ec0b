// The examine dialog: the box at the right lists what can be looked at here (a few fixed objects and
// the keys and the rat wherever they lie); the waste bin is where the rubbish and the documents come from.
#include <array>
#include <cstdint>

#include "game/pointer.h"
#include "items/dialogs.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "items/messages.h"
#include "platform/machine/whole_key.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"
#include "world/places.h"

namespace items {

namespace {

// Names what show_description can describe; each value has one entry in kExamineList and one case
// in the switch, so a new object needs both.
enum class Object { oil_well, keys, waste_bin, sofa, rat, kiosk, cars };

struct ExamineObject {
    Object object;
    std::string_view label;
    // Height of the line on the screen, which must be one the cursor can stop on: 233 plus a
    // multiple of 13. Several objects share 233, so two of them must not be listed at one place,
    // as object_on_row would find only the first.
    int row;
    // Listed at a fixed place, or wherever an item lies.
    bool at_place;
    game::Position place;
    // Read only when at_place is false; the fixed objects carry brute_force as a filler that is
    // not looked up.
    Item item;
};

// Object, label, row, listed when.
constexpr std::array<ExamineObject, 7> kExamineList = {{
    {Object::oil_well, "Vrt"_k, 233, true, world::kOilWell, Item::brute_force},
    {Object::keys, "Klíčky"_k, 259, false, {}, Item::keys},
    {Object::waste_bin, "Koš"_k, 233, true, world::kSecretarysFlat, Item::brute_force},
    {Object::sofa, "Pohovka"_k, 246, true, world::kSecretarysFlat, Item::brute_force},
    {Object::rat, "Krysa"_k, 272, false, {}, Item::rat},
    {Object::kiosk, "Trafiku"_k, 233, true, world::kKiosk, Item::brute_force},
    {Object::cars, "Auta"_k, 233, true, world::kParkingLot, Item::brute_force},
}};

bool listed(const game::Game& game, const ExamineObject& o) {
    const game::Position& p = game.state.position;
    return o.at_place ? p == o.place : game.state.items.lies_at(o.item, p.x, p.y, p.z);
}

// Gives null for a row with nothing on it here, which callers must check, since the cursor also
// stops on empty rows. The pointer leads into the constant table and stays valid.
const ExamineObject* object_on_row(const game::Game& game, int row) {
    for (const ExamineObject& o : kExamineList)
        if (o.row == row && listed(game, o)) return &o;
    return nullptr;
}

// Paints the panel first, which wipes the cursor's highlight from the row it is leaving. Colour 15
// is for the list alone; cursor_loop sets its own colour again before it marks a row.
void draw_examine_list(game::Game& game) {
    platform::Graphics& g = game.graphics();
    screen::panel(g, screen::kInventoryPanel, game.state.panel_colour);
    screen::use_small(g);
    g.set_colour(15);
    for (const ExamineObject& o : kExamineList)
        if (listed(game, o))
            g.out_text_xy(screen::kInventoryTextX, o.row,
                          row_text(platform::tr(o.label), kListFrames).view());
}

// Runs the shared cursor loop over all eleven inventory rows, though objects stand only on the
// first four (233 to 272), and returns the row at Enter. The list is drawn once before, because
// the loop repaints it only after a key.
std::int16_t examine_selection(game::Game& game) {
    draw_examine_list(game);
    const auto draw_cursor = [&](std::int16_t cursor) -> std::string_view {
        platform::Graphics& g = game.graphics();
        const ExamineObject* o = object_on_row(game, cursor);
        if (o)
            g.out_text_xy(screen::kInventoryTextX, cursor,
                          row_text(platform::tr(o->label), kHighlightFrames).view());
        // The triangles frame the cursor's row whether it holds an object or not.
        g.out_text_xy(screen::kInventoryTextX, cursor, kEmptyMarker.view());
        return o ? platform::tr(o->label) : std::string_view();
    };
    return cursor_loop(game, draw_cursor, [&] { draw_examine_list(game); });
}

void bin_choice_prompt(game::Game& game, std::string_view first) {
    say_lines(game, Style::small, 15,
              {{130, first},
               {140, "pro podrobnější popis věcí v koši."_k},
               {150, "Stiskem jaké-koli klávesy ukončíte volbu."_k}});
}

// A detail of the bin's contents and its A/N question, which takes the item out of the bin.
void bin_detail(game::Game& game, std::initializer_list<Line> lines, std::string_view question, Item item) {
    // The message clears the panel, and the question and the key hints are then added at 110 to
    // 150, so the lines passed in have to end at 90.
    message(game, Style::medium, lines);
    say_lines(game, Style::medium, 15, {{110, question}});
    say_lines(
        game, Style::small, 15,
        {{140, "Stiskni A pro Ano nebo N pro Ne."_k}, {150, "Stiskem jaké-koli klávesy ukončíte volbu."_k}});
    // One character answers; the scan code of an extended key is taken with it, so that it cannot
    // reach the place loop afterwards as a letter.
    const platform::WholeKey key =
        game::read_answer(game, "A vezme, jiná klávesa nevezme."_k, platform::KeysRead::yes_no);
    if (key.is('A') || key.is('a')) {
        const game::Position& p = game.state.position;
        game.state.items.set_carried(item, true);
        // waste_bin offers an item whenever it is not carried, even one dropped at this place;
        // clearing the flag keeps it from lying here and being carried at once.
        game.state.items.set_lies_at(item, p.x, p.y, p.z, false);
    }
}

void rubbish_detail(game::Game& game) {
    bin_detail(game,
               {{30, "Banánová slupka,"_k},
                {50, "mastný papír,"_k},
                {70, "konzerva od sardinek,"_k},
                {90, "jakési dokumenty ..."_k}},
               "Chceš vzít odpadky ? (A/N)"_k, Item::rubbish);
}

void documents_detail(game::Game& game) {
    bin_detail(game,
               {{30, "Jsou to jakési tobě"_k},
                {50, "nesrozumitelné"_k},
                {70, "tabulky a grafy."_k},
                {90, "Snad se budou hodit."_k}},
               "Chceš vzít dokumenty ?(A/N)"_k, Item::documents);
}

// The bin holds whatever of the rubbish and the documents the player does not carry.
void waste_bin(game::Game& game) {
    message(game, Style::medium,
            {{30, "Je to klasický koš"_k}, {50, "na odpadky s težkou"_k}, {70, "železnou konstrukcí."_k}});
    // The bin has no state of its own: its contents follow from the two carried flags, so an item
    // put down again is offered here again.
    const bool rubbish_in = !game.state.items.is_carried(Item::rubbish);
    const bool documents_in = !game.state.items.is_carried(Item::documents);
    if (!rubbish_in && !documents_in) {
        say_lines(game, Style::medium, 14, {{90, "Je prázdný."_k}});
        close_message(game, 130);
        return;
    }
    std::string_view keys;  // what F6 tells of the choice
    if (rubbish_in && documents_in) {
        // The line is drawn in two passes to give the key letters their own colour. Both strings
        // have twenty characters and are centred alike, so o at index 0 and d at index 10 fall
        // into the blanks of the first.
        say_lines(game, Style::medium, 14, {{90, "Obsahuje"_k}, {110, " dpadky a  okumenty."_k}});
        say_lines(game, Style::medium, 10, {{110, "o         d         "_k}});
        bin_choice_prompt(game, "Čekám na stisk klávesy o nebo d"_k);
        keys = "O vybere odpadky, D dokumenty, jiná klávesa nevybere nic."_k;
    } else if (rubbish_in) {
        // The lines for a single item work the same way: seventeen characters with o at index 9,
        // or nineteen with d at index 9.
        say_lines(game, Style::medium, 14, {{90, "Obsahuje  dpadky."_k}});
        say_lines(game, Style::medium, 10, {{90, "         o       "_k}});
        bin_choice_prompt(game, "Čekám na stisk klávesy o"_k);
        keys = "O vybere odpadky, jiná klávesa nevybere nic."_k;
    } else {
        say_lines(game, Style::medium, 14, {{90, "Obsahuje  okumenty."_k}});
        say_lines(game, Style::medium, 10, {{90, "         d         "_k}});
        bin_choice_prompt(game, "Čekám na stisk klávesy d"_k);
        keys = "D vybere dokumenty, jiná klávesa nevybere nic."_k;
    }
    // Answered through wait for key on purpose: End (scan code 79, O) and F10 (68, D) choose too.
    const std::uint8_t key = game::wait_for_answer(game, keys, platform::KeysRead::choice,
                                                   rubbish_in && documents_in ? "od"
                                                   : rubbish_in               ? "o"
                                                                              : "d");
    // A letter counts only if its item is in the bin: with the rubbish carried, o opens nothing
    // and the dialog simply ends.
    if (rubbish_in && (key == 'o' || key == 'O')) rubbish_detail(game);
    else if (documents_in && (key == 'd' || key == 'D')) documents_detail(game);
}

// Shows the text of one object and waits for a key. The height of the closing line is passed by
// hand and has to lie below the last line of text: the rat's text ends at 130, so its closing line
// is at 150.
void show_description(game::Game& game, Object object) {
    switch (object) {
    case Object::oil_well:
        outcome(game, Style::medium,
                {{30, "Klasický ropný vrt,"_k},
                 {50, "jistě víte, jak vypadá"_k},
                 {70, "nemá cenu ho popisovat."_k}},
                130);
        break;
    case Object::keys:
        // The number on the key ring is also the plate of the white Trabant in the text about the
        // cars, so the two must be changed together.
        outcome(game, Style::medium,
                {{30, "Na klíčence je"_k}, {50, "vyryta záhadná"_k}, {70, "šifra 091-ROK-001."_k}}, 130);
        break;
    case Object::sofa:
        outcome(game, Style::medium, {{30, "Běžná pohovka"_k}, {50, "s hnědým koženým potahem."_k}}, 130);
        break;
    case Object::rat:
        outcome(game, Style::medium,
                {{30, "Na naše poměry"_k},
                 {50, "je to opravdový obr !"_k},
                 {70, "Něco přes 1 kg vážící"_k},
                 {90, "šedý tvor s nápadně"_k},
                 {110, "dlouhým ocasem se netváří"_k},
                 {130, "zrovna mírumilovně ...."_k}},
                150);
        break;
    case Object::kiosk:
        outcome(game, Style::medium,
                {{30, "V trafice můžeš koupit:"_k},
                 {50, "Playboye za 200$"_k},
                 {70, "Zápalky  za   1$"_k},
                 {90, "Cigarety za  10$"_k}},
                130);
        break;
    case Object::cars:
        outcome(game, Style::medium,
                {{30, "Právě vidíš tyto auta :"_k},
                 {50, "Modrá Toyota 100-TOK-190"_k},
                 {70, "Bílý Trabant 091-ROK-001"_k},
                 {90, "Bílý Cadilac 100-KOR-190"_k},
                 {110, "Červený Ford 109-KOR-345"_k}},
                140);
        break;
    case Object::waste_bin: waste_bin(game); break;
    }
}

}  // namespace

// Asks for an object, describes it and brings the inventory panel back. The question is also
// stored in spoken_list, in the same words as the message.
void examine_dialog(game::Game& game) {
    game.state.spoken_list.question = {"Vyber si objekt,"_k, "který chceš"_k, "prozkoumat."_k};
    message(game, Style::script, {{30, "Vyber si objekt,"_k}, {60, "který chceš"_k}, {90, "prozkoumat."_k}});
    say_lines(game, Style::small, 15,
              {{130, "Výběr proveď pohybem šipek"_k}, {150, "v okénku s věcmi a potvrď Entrem."_k}});
    const std::int16_t row = examine_selection(game);
    if (game.machine.ended()) return;
    // Enter on an empty row gives null: no text appears and the dialog closes.
    if (const ExamineObject* o = object_on_row(game, row)) show_description(game, o->object);
    end_dialog(game);
}

}  // namespace items
