#include "shell/spoken_help.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "items/item_table.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "screen/layout.h"
#include "shell/handler_table.h"
#include "world/place_table.h"

namespace shell {

using namespace platform::literals;

namespace {

// "a", "a a b", "a, b a c".
std::string listing(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += i + 1 == words.size() ? platform::tr(" a "_k) : ", ";
        out += words[i];
    }
    return out;
}

std::string dollars(std::int32_t amount) {
    const long n = std::labs(static_cast<long>(amount));
    const std::string_view word = n == 1 ? "dolar"_k : n >= 2 && n <= 4 ? "dolary"_k : "dolarů"_k;
    return std::to_string(amount) + " " + std::string(platform::tr(word));
}

}  // namespace

SpokenHelp::SpokenHelp(game::Game& game) : game_(game) { game_.m.set_describer(this); }

SpokenHelp::~SpokenHelp() { game_.m.set_describer(nullptr); }

std::string SpokenHelp::ways_and_actions() {
    const game::Position& p = game_.s.position;
    const world::Place* place = world::find_place(p.x, p.y, p.z);
    if (!place) return {};
    // The live buttons, in the order of the place's lists, each once (a looping place's stay variants
    // press the same buttons as the plain ways).
    std::vector<std::string_view> ways, actions;
    std::array<bool, screen::kButtonCount> told{};
    for (const auto* list : {&place->arrow_list, &place->letter_list}) {
        for (const world::ListEntry& entry : *list) {
            if (!world::entry_active(*place, entry, game_.s.world, game_.s.items)) continue;
            const HandlerRow& row = handler_row(entry.handler);
            const auto b = static_cast<std::size_t>(row.button);
            if (told[b] || row.phrase.empty()) continue;
            told[b] = true;
            (row.kind == HandlerKind::move ? ways : actions).push_back(platform::tr(row.phrase));
        }
    }
    std::string out = ways.empty() ? std::string(platform::tr("Odsud nevede žádná cesta."_k))
                                   : std::string(platform::tr("Můžeš jít "_k)) + listing(ways) + ".";
    if (!actions.empty()) out += std::string(platform::tr(" Můžeš "_k)) + listing(actions) + ".";
    return out;
}

std::string SpokenHelp::carried() {
    std::vector<std::string_view> labels;
    for (const items::ItemInfo& i : items::kItemTable)
        if (game_.s.items.is_carried(i.item)) labels.push_back(platform::tr(i.label));
    std::string out = labels.empty() ? std::string(platform::tr("Nic neneseš."_k))
                                     : std::string(platform::tr("Neseš: "_k)) + listing(labels) + ".";
    // The money is shown with the cash, and only while it is carried.
    if (game_.s.items.is_carried(game::Item::cash))
        out += std::string(platform::tr(" Máš "_k)) + dollars(game_.s.world.money) + ".";
    return out;
}

}  // namespace shell
