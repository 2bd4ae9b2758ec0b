// The use dialog: one carried item used at the current place. Most of the puzzle chain runs here —
// selling the folder, the kiosk and the gun shop, the bail, the cars, the rat and the oil well.
#include <cstdint>

#include "game/pointer.h"
#include "items/dialogs.h"
#include "items/item_selection.h"
#include "items/item_table.h"
#include "items/messages.h"
#include "platform/language.h"
#include "world/places.h"

namespace items {

namespace {

// The limit is inclusive: checkpoint() accepts exactly 1000000 and leaves 0.
constexpr std::int32_t kBail = 1000000;

// Money is a signed 32-bit amount; a sum past its range wraps instead of being undefined.
void add_money(game::Game& game, std::int32_t amount) {
    // Unsigned addition wraps modulo 2^32, so 2147483647 plus 101 becomes -2147483548. Money can
    // therefore be negative, and the kiosk and the gun shop have to cope with that.
    game.state.world.money = static_cast<std::int32_t>(static_cast<std::uint32_t>(game.state.world.money) +
                                                       static_cast<std::uint32_t>(amount));
}

// The common fallback of the item handlers. The refusal includes its own key wait, so a caller
// returns straight after it and must not wait again.
void no_use(game::Game& game) { script_refusal(game, "Bez využití."_k); }

// The sale happens inside the effect of outcome(), after the text and the closing line are drawn
// but before the key wait. Taking the folder away there keeps it from being sold twice, because
// use_dialog() only acts on carried items.
void red_folder(game::Game& game) {
    if (!at(game, world::kNewspaperOffice)) return no_use(game);
    outcome(game, Style::small,
            {{30, "Korvel Times od tebe odkoupil autorská práva"_k},
             {45, "na kompromitující dokumenty za 101 $."_k},
             {60, "Zprávu o tom podají souběžně také tři"_k},
             {75, "provinční rádia a CNN. To jistě neprospěje"_k},
             {90, "zdravotnímu stavu Tobba Brannoka"_k},
             {105, "(nebezpečí infarktu je u něj až 99%)."_k},
             {120, "Myslím, že ho můžeme škrtnout."_k}},
            150, [&] {
                game.state.items.set_carried(Item::red_folder, false);
                add_money(game, 101);  // the cash item is not touched: the money waits for it
            });
}

// The place only decides which refusal is shown; the item stays carried and no state changes in
// either case.
void brute_force(game::Game& game) {
    if (at(game, world::kPostwomansStreet)) script_refusal(game, "Nelze !"_k);
    else no_use(game);
}

// Stands in for outcome() here because the prompt has its own wording and the wait is
// wait_for_answer(). It changes no state, so a choice with consequences must set them itself.
void car_outcome(game::Game& game, std::initializer_list<Line> lines) {
    message(game, Style::medium, lines);
    say_lines(game, Style::small, 15, {{150, "Čekám na stisk libovolné klávesy..."_k}});
    game::wait_for_answer(game);
}

void keys(game::Game& game) {
    if (!at(game, world::kParkingLot)) return no_use(game);
    message(game, Style::medium,
            {{30, "Vyber si auto,"_k},
             {50, "kterým chceš odjet:"_k},
             {70, "1. Modrá Toyota"_k},
             {90, "2. Bílý Trabant"_k},
             {110, "3. Bílý Cadilac"_k},
             {130, "4. Červený Ford"_k}});
    say_lines(game, Style::small, 15, {{150, "Čekám na stisk příslušné číslice..."_k}});
    // The digits passed as choices and the cases below have to stay in step. A key outside them
    // reaches default, which leaves without a message and with the keys still carried.
    switch (game::wait_for_answer(game, "Číslice 1 až 4 vybere auto, jiná klávesa nevybere nic."_k,
                                  platform::KeysRead::choice, "1234")) {
    case '1':
        car_outcome(game, {{30, "Myslím, že toto auto"_k},
                           {50, "není zrovna to pravé."_k},
                           {70, "Japonská elektronika,"_k},
                           {90, "která hlídá 24 hodin"_k},
                           {110, "denně auto, tě dost"_k},
                           {130, "vylekala."_k}});
        break;
    case '2':
        car_outcome(
            game,
            {{30, "Myslím, že toto auto"_k}, {50, "není zrovna to pravé"_k}, {70, "pro multimilionáře."_k}});
        break;
    case '3':
        // Both changes are made before the message, so they already hold while car_outcome() waits
        // for its key. With the keys gone the car cannot be picked a second time.
        game.state.items.set_carried(Item::keys, false);
        game.state.world.cadillac_started = true;
        car_outcome(game, {{30, "Klíček pohodlně zapadl"_k},
                           {50, "do el. zámku auta."_k},
                           {70, "Právě sedíš za volantem"_k},
                           {90, "a startuješ směrem"_k},
                           {110, platform::tr_in("the car sets off", "na Tallowick."_k)}});
        break;
    case '4':
        car_outcome(game, {{30, "Málem jsi zlomil"_k},
                           {50, "klíček, který se ti"_k},
                           {70, "sice povedl zasunout"_k},
                           {90, "do zámku, protože"_k},
                           {110, "s ním nelze otáčet !"_k}});
        break;
    default: break;
    }
}

// Passes no effect to outcome(), so the rat stays carried and can be offered elsewhere.
void rat_refused(game::Game& game, std::string_view who, std::string_view answer) {
    outcome(game, Style::medium, {{30, who}, {50, answer}});
}

// Four places answer with a refusal of their own, one uses the rat up, and anywhere else it has no
// use.
void rat(game::Game& game) {
    if (at(game, world::kPostwomansStreet))
        return rat_refused(game, "Pošťačka :"_k, "Ne díky, už jsem obědvala !"_k);
    if (at(game, world::kOffice)) return rat_refused(game, "T.K.:"_k, "Ne díky, už jsem obědval !"_k);
    if (at(game, world::kGunShop)) return rat_refused(game, "Prodavač :"_k, "Ne díky, už jsem obědval !"_k);
    if (at(game, world::kNewspaperOffice))
        return rat_refused(game, "Šéfredaktor :"_k, "Ne díky, už jsem obědval !"_k);
    if (!at(game, world::kWenbysRoom)) return no_use(game);
    message(game, Style::medium,
            {{30, "Vytáhl jsi krysu."_k},
             {50, "~Pomóóóc, grizzly !!!~"_k},
             {70, "vykřikla Wenby."_k},
             {90, "a její bezvládné tělo"_k},
             {110, "kleslo na měkký koberec."_k},
             {130, "Výborně,Wenby můžeme odepsat!"_k}});
    // The cue comes between the text and the closing line. outcome() draws the closing line before
    // its cue, so this scene is put together by hand.
    cue(game, "wenby.wav");
    closing_line(game);
    game.state.items.set_carried(Item::rat, false);
    game::wait_for_answer(game);
}

// One key chooses, judged on the money before any purchase; false when the key chose nothing.
bool kiosk(game::Game& game) {
    message(game, Style::medium,
            {{30, "~Co si koupíš ?~"_k},
             {50, "ptá se trafikantka."_k},
             {90, "1. Playboye"_k},
             {110, "2. Zápalky "_k},
             {130, "3. Cigarety"_k}});
    say_lines(game, Style::small, 15, {{150, "Čekám na stisk příslušné číslice..."_k}});
    const std::uint8_t key = game::wait_for_answer(
        game, "Číslice 1 až 3 vybere, jiná klávesa nevybere nic."_k, platform::KeysRead::choice, "123");
    game::WorldState& w = game.state.world;
    // Prices are tested against this copy and subtracted from it, so the check and the new balance
    // rest on the same amount.
    const std::int32_t money = w.money;
    if (key == '1') {
        // 199 is refused and 200 is enough; a negative amount is refused here too. The refusal
        // returns true because the player already has an answer and cash() must not add a second
        // one.
        if (money < 200) {
            outcome(game, Style::medium, {{30, "Bohužel, tolik"_k}, {50, "peněz nemáte."_k}});
            return true;
        }
        outcome(game, Style::medium,
                {{30, "Koupil jsi Playboye"_k},
                 {50, "za 200 $."_k},
                 {90, "Trafikantka ti k němu"_k},
                 {110, "zdarma přidala"_k},
                 {130, "několik novin."_k}});
        // The purchase takes effect after the key wait inside outcome(), unlike the sales that
        // pass an effect and change the state before it.
        game.state.items.set_carried(Item::newspaper, true);
        w.money = money - 200;  // exactly 200 leaves an empty wallet that is still carried
        return true;
    }
    // Key 1 has already returned, so this catches keys that chose nothing; false makes cash() show
    // the "no use" refusal.
    if (key != '2' && key != '3') return false;
    // An empty wallet can still be carried, for example after paying the last 200 or the last 1.
    // It is taken away here, at the next attempt to buy matches or cigarettes.
    if (money == 0) {
        outcome(game, Style::medium,
                {{30, "Bohužel, ale"_k}, {50, "Vaše peněženka"_k}, {70, "je prázdná."_k}});
        game.state.items.set_carried(Item::cash, false);
        return true;
    }
    // A negative amount counts as no use. Without this test key 2 would push it further below
    // zero.
    if (money < 0) return false;
    if (key == '2') {
        outcome(game, Style::medium,
                {{30, "Koupil jsi zápalky"_k},
                 {50, "za 1 $."_k},
                 {70, "V krabičce s nápisem"_k},
                 {90, "Solo Korvel"_k},
                 {110, "se nachází 40 zápalek."_k}});
        w.money = money - 1;
        game.state.items.set_carried(Item::matches, true);
        // The count is set, not added to: a new box bought with 10 matches left gives 40, not 50.
        w.matches_left = 40;
        return true;
    }
    // The cigarettes cost nothing off the money: any amount above 0 buys them.
    message(game, Style::small,
            {{30, "Koupil jsi cigarety a jednu z nich"_k},
             {45, "ihned vložil do úst."_k},
             {60, "Trafikantka ti ochotně připálila."_k},
             {75, "Síla těchto a u nás prodávaných Malborek"_k},
             {90, "je ovšem neporovnatelná."_k},
             {105, "V kašli, jež v zápětí následoval,"_k},
             {120, "ti prošli hrdlem obě plíce a žaludek."_k},
             {135, "Jsi mrtvý !"_k}});
    cue(game, "kasel.wav");
    close_message(game);
    // Only a flag is recorded, after the key wait; control still returns through cash() to
    // use_dialog(), which draws the usual ending.
    w.cigarette_death = true;
    return true;
}

// Exactly 100 $ is neither enough nor too little: it is kept as "no use".
bool gun_shop(game::Game& game) {
    game::WorldState& w = game.state.world;
    // The smallest sum that buys is 101, which leaves 1, so this purchase cannot empty the wallet
    // and the cash item needs no check.
    if (w.money > 100) {
        outcome(game, Style::script, {{30, "Koupil jsi"_k}, {60, "revolver za 100 $."_k}}, 150, [&] {
            w.money -= 100;
            // Only the item is given. revolver_loaded is left as it was, and revolver() depends on
            // that flag.
            game.state.items.set_carried(Item::revolver, true);
        });
        return true;
    }
    if (w.money < 100) {
        outcome(game, Style::medium,
                {{30, "Prodavač :"_k},
                 {50, "Je mi líto, ale"_k},
                 {70, "na tento revolver"_k},
                 {90, "nemáte dost pěněz."_k}});
        return true;
    }
    return false;
}

void checkpoint(game::Game& game) {
    game::WorldState& w = game.state.world;
    if (w.money >= kBail) {
        // Has to be worked out before the effect subtracts the bail: afterwards the same
        // comparison would be true for 2000000. It is needed twice, for the wallet and for the
        // cue.
        const bool exact = w.money == kBail;
        outcome(game, Style::medium,
                {{30, "Policie :"_k}, {50, "OK,jste propuštěn na kauci."_k}, {70, "Koukejte zmizet !"_k}},
                150, [&] {
                    w.money -= kBail;
                    // Exactly 1000000 leaves nothing, so the wallet goes too; 1000001 leaves 1 and
                    // keeps it.
                    if (exact) game.state.items.set_carried(Item::cash, false);
                    w.bail_paid = true;
                });
        if (exact) cue(game, "silnice.wav");  // played once the key is pressed
        return;
    }
    outcome(game, Style::small5,
            {{30, "Policie :"_k},
             {50, "Bohužel to nestačí, abychom"_k},
             {70, "Vás propustili na kauci."_k},
             {90, "Vše, co od této chvíle učiníte,"_k},
             {110, "bude použito proti Vám."_k},
             {130, "Chcete něco říci na svou obhajobu?"_k}},
            150, [&] { w.bail_paid = false; });  // paying too little closes an open checkpoint again
}

// Each place reports whether it gave an answer, and false ends in the "no use" refusal. The
// checkpoint answers on both of its paths, so it always counts as handled.
void cash(game::Game& game) {
    bool handled = false;
    if (at(game, world::kKiosk)) handled = kiosk(game);
    else if (at(game, world::kGunShop)) handled = gun_shop(game);
    else if (at(game, world::kCheckpoint)) {
        checkpoint(game);
        handled = true;
    }
    if (!handled) no_use(game);
}

void revolver(game::Game& game) {
    game::WorldState& w = game.state.world;
    // Without a round nothing changes. The revolver stays carried on both paths; only the loaded
    // flag is cleared by a shot.
    if (!w.revolver_loaded) {
        outcome(game, Style::medium, {{30, "Nemáš náboje."_k}}, 100);
        return;
    }
    // The shot is spent wherever it is fired; only the attack dialog can hit T.K.
    outcome(
        game, Style::medium, {{30, "Vystřelil jsi"_k}, {50, "z revolveru."_k}, {70, "Došli ti náboje."_k}},
        150, [&] { w.revolver_loaded = false; }, "vystrel.snd");
}

// The test keeps the count from going below zero. A full box of 40 lasts 40 strikes: the last one
// takes the count from 1 to 0 and removes the item in the same call.
void strike_match(game::Game& game) {
    game::WorldState& w = game.state.world;
    if (w.matches_left > 0) --w.matches_left;
    if (w.matches_left == 0) game.state.items.set_carried(Item::matches, false);
}

// A match is spent wherever it is struck; only the oil well turns it into the winning scene.
void matches(game::Game& game) {
    if (!at(game, world::kOilWell)) {
        outcome(game, Style::medium, {{30, "Škrtl jsi zápalku."_k}, {50, "Po chvíli zhasla."_k}}, 100,
                [&] { strike_match(game); });
        return;
    }
    message(game, Style::medium, {{30, "Podpálil jsi vrt."_k}});
    cue(game, "vybuch.snd");
    // Adds to the panel already showing the first line; another message() would start a fresh
    // panel and lose it.
    say_lines(game, Style::medium, 14,
              {{50, "Oheň dokonal tvé poslání,"_k},
               {70, "Tallowick i přilehlé pozemky"_k},
               {90, "lehly popelem."_k},
               {110, "(chudáci uhořelí Brannokové !)"_k},
               {130, "Zvítězil jsi !"_k}});
    closing_line(game);
    strike_match(game);
    // Set before the wait, so the win is already recorded while the closing line is on screen.
    game.state.world.ranch_burned = true;
    game::wait_for_answer(game);
}

}  // namespace

void use_dialog(game::Game& game) {
    const Item item = choose_carried_item(game, "kterou chceš použít."_k);
    // The machine may have ended during the choice; then the returned item is not acted on and no
    // closing panel is drawn.
    if (game.machine.ended()) return;
    // If the returned item is not carried, nothing is said and the dialog goes straight to its
    // ending.
    if (game.state.items.is_carried(item)) {
        // There is no default, so an item added to the enum without a case here would be passed
        // over silently.
        switch (item) {
        case Item::red_folder: red_folder(game); break;
        case Item::brute_force: brute_force(game); break;
        case Item::keys: keys(game); break;
        case Item::rat: rat(game); break;
        case Item::cash: cash(game); break;
        case Item::revolver: revolver(game); break;
        case Item::matches: matches(game); break;
        case Item::documents:
        case Item::newspaper:
        case Item::rubbish:
        case Item::can: no_use(game); break;
        }
    }
    // Reached after every handler, so handlers simply return and leave the inventory panel and the
    // trail to this call.
    end_dialog(game);
}

}  // namespace items
