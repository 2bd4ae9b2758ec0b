// The drop and take dialogs: pick a row with the arrows and Enter, and the item moves between the
// player and the current place. Dropping the rubbish in the patrolled streets is an arrest.
#include "game/pointer.h"
#include "items/dialogs.h"
#include "items/inventory.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "items/messages.h"

namespace items {

namespace {

// The streets the police helicopter watches.
bool in_littering_zone(const game::Position& p) { return p.x >= 15 && p.y >= 6 && p.y <= 11 && p.z == 1; }

}  // namespace

// Moves the chosen item from the player to the current place. Enter is accepted on an empty row
// too; then is_carried fails, nothing moves and the dialog just closes.
void drop_dialog(game::Game& game) {
    const Item chosen = choose_carried_item(game, "kterou chceš položit."_k);
    // The selection also returns when the program ends, with whatever row the cursor stood on, so
    // going on would drop an item nobody confirmed.
    if (game.machine.ended()) return;
    const ItemInfo& i = kItemTable[static_cast<std::size_t>(items::index(chosen))];
    ItemState& items = game.state.items;
    const game::Position& p = game.state.position;
    if (items.is_carried(i.item)) {
        // Carried and lying are two separate flags, so both change together; changing one alone
        // would leave the item in two places or in none.
        const auto put_down = [&] {
            items.set_carried(i.item, false);
            items.set_lies_at(i.item, p.x, p.y, p.z, true);
        };
        // The table gives brute force no accusative and no placement, so it is refused before the
        // general drop.
        if (i.item == Item::brute_force) {
            outcome(game, Style::script, {{30, "Položit hrubou sílu"_k}, {60, "nelze !"_k}}, 100);
        } else if (i.item == Item::rubbish && in_littering_zone(p)) {
            outcome(game, Style::small,
                    {{30, "Zahodil jsi odpadky."_k},
                     {45, "Policisté hlídkující v helikoptéře"_k},
                     {60, "nad městem tě okamžitě zadrželi."_k},
                     {75, "Za znečišťování veřejného prostranství"_k},
                     {90, "jsi byl odsouzen k doživotním nuceným"_k},
                     {105, "pracem se zaměřením na úklid města."_k},
                     {120, "Alespoň tě přejde chuť vraždit !"_k}},
                    150, [&] {
                        // The flag records the arrest, and the rubbish still ends up lying here.
                        // Position x 15, y 6, z 1 leads to this branch, y 12 does not.
                        game.state.world.littering_arrest = true;
                        put_down();
                    });
        } else {
            outcome(game, Style::script, {{30, "Položil jsi"_k}, {60, i.accusative}}, 100, put_down);
        }
    }
    end_dialog(game);
}

void take_dialog(game::Game& game) {
    game.state.spoken_list.question = {"Vyber si věc,"_k, "kterou chceš vzít."_k, {}};
    message(game, Style::script, {{30, "Vyber si věc,"_k}, {60, "kterou chceš vzít."_k}});
    say_lines(game, Style::small, 15,
              {{100, "Výběr proveď pohybem šipek"_k}, {120, "v okénku s věcmi a potvrď Entrem."_k}});
    // The cursor loop repaints the list only after a key, so the first view has to be drawn here.
    draw_items_here_panel(game);
    // The cursor starts at 233 and moves in steps of 13 with wrap-around, so row_index cannot give
    // -1 here: row 272 gives 3, the keys.
    const int k = row_index(item_selection(game, SelectionRows::lying_here));
    if (game.machine.ended()) return;
    const ItemInfo& i = kItemTable[static_cast<std::size_t>(k)];
    ItemState& items = game.state.items;
    const game::Position& p = game.state.position;
    if (items.lies_at(i.item, p.x, p.y, p.z)) {
        outcome(game, Style::script, {{30, "Vzal jsi"_k}, {60, i.accusative}}, 100, [&] {
            items.set_carried(i.item, true);
            items.set_lies_at(i.item, p.x, p.y, p.z, false);
        });
    }
    end_dialog(game);
}

}  // namespace items
