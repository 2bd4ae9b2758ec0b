// The attack dialog: only brute force (the postwoman, the secretary's sofa or bin, the rat) and the
// revolver (T.K. in his office) are weapons; everything else is "Nelze !".
#include <cstdint>

#include "game/pointer.h"
#include "items/dialogs.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "items/messages.h"
#include "world/places.h"

namespace items {

namespace {

void cannot(game::Game& game) { script_refusal(game, "Nelze !"_k); }

void rob_postwoman(game::Game& game) {
    outcome(game, Style::medium,
            {{30, "Pošťačka poslušně odhodila"_k},
             {50, "brašnu s důchody"_k},
             {70, "a klidila se ti z cesty"_k},
             {90, "(jistě nebyla přepadena"_k},
             {110, "poprvé)."_k},
             {130, "Získal jsi celý milion $."_k}},
            150, [&] {
                game::WorldState& w = game.state.world;
                game.state.items.set_carried(Item::cash, true);
                // Wraps rather than overflowing undefined; the postwoman can be robbed only once anyway.
                w.money = static_cast<std::int32_t>(static_cast<std::uint32_t>(w.money) + 1000000u);
                w.postwoman_present = false;
            });
}

// One key answers the bin-or-sofa question; the key that closes the outcome is never a second answer.
void secretarys_flat(game::Game& game) {
    message(game, Style::medium,
            {{30, "Zaútočit"_k}, {50, "hrubou sílou"_k}, {70, "na  oš nebo  ohovku ?"_k}});
    say_lines(game, Style::medium, 10, {{70, "   k        p        "_k}});
    say_lines(
        game, Style::small, 15,
        {{140, "Čekám na stisk klávesy k nebo p."_k}, {150, "Stiskem jaké-koli klávesy ukončíte volbu."_k}});
    // Through wait for key on purpose: Left (scan code 75, K) and Down (80, P) answer as well.
    const std::uint8_t key = game::wait_for_answer(
        game, "K vybere koš, P pohovku, jiná klávesa nevybere nic."_k, platform::KeysRead::choice, "kp");
    if (key == 'k' || key == 'K') {
        outcome(game, Style::medium,
                {{30, "Zlomil jsi si nohu"_k}, {50, "o železnou konstrukci."_k}, {70, "To je konec !"_k}});
    } else if (key == 'p' || key == 'P') {
        outcome(
            game, Style::medium,
            {{30, "Tvé zuby a nehty"_k},
             {50, "se pustily do destrukce"_k},
             {70, "pohovky. Pod koženým"_k},
             {90, "potahem jsi našel"_k},
             {110, "červenou složku !"_k}},
            150,
            [&] {
                const game::Position& p = game.state.position;
                game.state.items.set_carried(Item::red_folder, true);
                game.state.items.set_lies_at(Item::red_folder, p.x, p.y, p.z, false);
            },
            "trh.snd");
    }
}

void kill_rat(game::Game& game) {
    outcome(game, Style::medium,
            {{30, "Zabil jsi krysu."_k},
             {50, "Byl jsi postaven před soud"_k},
             {70, "a podle zákona o týrání zvířat"_k},
             {90, "odsouzen k trestu smrti."_k},
             {110, "Rozsudek bude vykonán ihned."_k}},
            150, [&] { game.state.world.rat_killed = true; });
}

void brute_force(game::Game& game) {
    if (at(game, world::kPostwomansStreet) && game.state.world.postwoman_present) rob_postwoman(game);
    else if (at(game, world::kSecretarysFlat)) secretarys_flat(game);
    else if (at(game, world::kRatsSewer)) kill_rat(game);  // wherever the rat is now
    else cannot(game);
}

void revolver(game::Game& game) {
    if (!at(game, world::kOffice)) return cannot(game);  // a loaded revolver keeps its cartridge
    game::WorldState& w = game.state.world;
    if (w.revolver_loaded) {
        outcome(
            game, Style::medium,
            {{30, "Vytáhl jsi revolver"_k},
             {50, "a vystřelil."_k},
             {70, "Bravo, T.K. je mrtev !"_k},
             {90, "S klidným svědomím si můžeš"_k},
             {110, "vzít klíčky."_k}},
            150,
            [&] {
                w.revolver_loaded = false;
                game.state.items.set_lies_at(Item::keys, world::kOffice, true);
            },
            "vystrel.snd");
        return;
    }
    outcome(game, Style::medium,
            {{30, "Vytáhl jsi revolver,"_k},
             {50, "ale nemáš náboje."_k},
             {70, "T.K. tě bezmilosti odstřelil !"_k}},
            150, [&] {
                w.shot_in_office = true;
                for (int shot = 0; shot < 3; ++shot) game::play_cue(game, "vystrel.snd");
                game::set_pointer_shape(game);
            });
}

}  // namespace

void attack_dialog(game::Game& game) {
    const Item item = choose_carried_item(game, "kterou chceš útočit."_k);
    if (game.machine.ended()) return;
    if (game.state.items.is_carried(item)) {
        if (item == Item::brute_force) brute_force(game);
        else if (item == Item::revolver) revolver(game);
        else cannot(game);
    }
    end_dialog(game);
}

}  // namespace items
