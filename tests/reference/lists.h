// Reads the handler lists of the places' reference data: names separated by spaces, a trailing * for a
// gated entry, and the shorthands F, F*, F-, A and A* written out.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "places.h"

namespace reference {

struct Entry {
    std::string name;
    bool gated;
    bool operator==(const Entry&) const = default;
};

inline std::vector<Entry> expand(std::string_view list) {
    std::vector<Entry> out;
    auto add = [&](std::initializer_list<std::string_view> names, bool gated) {
        for (std::string_view n : names) out.push_back({std::string(n), gated});
    };
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        std::string_view word = list.substr(0, space);
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        if (word == "F") add({"hint", "save", "load", "print", "quit"}, false);
        else if (word == "F*") {
            add({"hint", "save"}, false);
            add({"load"}, true);
            add({"print", "quit"}, false);
        } else if (word == "F-") add({"hint", "save", "print", "quit"}, false);
        else if (word == "A") add({"drop", "take", "examine", "attack", "use"}, false);
        else if (word == "A*") add({"drop", "take", "examine", "attack", "use"}, true);
        else if (word.ends_with('*')) add({word.substr(0, word.size() - 1)}, true);
        else add({word}, false);
    }
    return out;
}

// Where a move leads from (x, y, z); every other handler leaves the player where he stands.
struct Cell {
    int x, y, z;
    bool operator==(const Cell&) const = default;
};

inline Cell destination(std::string_view handler, Cell from) {
    if (handler == "north") --from.y;
    else if (handler == "south") ++from.y;
    else if (handler == "west") --from.x;
    else if (handler == "east") ++from.x;
    else if (handler == "up") from.z = 1;
    else if (handler == "down") from.z = 0;
    return from;
}

inline bool is_move(std::string_view handler) {
    for (std::string_view m : {"north", "north-stay", "south", "west", "east", "east-stay", "up", "down"})
        if (handler == m) return true;
    return false;
}

// Whether a gate holds, as the reference writes it: clauses joined by " and ", each "FLAG true",
// "FLAG false" or "ITEM not carried"; `set` names the world's flags that are true, `carried` the items.
inline bool gate_holds(std::string_view gate, const std::set<std::string, std::less<>>& set,
                       const std::set<std::string, std::less<>>& carried) {
    bool holds = true;
    while (!gate.empty()) {
        const std::size_t and_at = gate.find(" and ");
        const std::string_view clause = gate.substr(0, and_at);
        gate = and_at == std::string_view::npos ? std::string_view() : gate.substr(and_at + 5);
        const std::string_view name = clause.substr(0, clause.find(' '));
        const std::string_view test = clause.substr(name.size() + 1);
        if (test == "not carried") holds = holds && !carried.contains(name);
        else holds = holds && set.contains(name) == (test == "true");
    }
    return holds;
}

// A game's start: every flag a gate reads is false, and the player carries brute force alone.
inline bool gate_holds_at_start(std::string_view gate) { return gate_holds(gate, {}, {"brute_force"}); }

// Whether an entry of a place runs in a fresh game.
inline bool runs_at_start(const PlaceRow& p, const Entry& e) {
    return !e.gated || gate_holds_at_start(p.gate);
}

inline const PlaceRow* find_place(int x, int y, int z) {
    for (const PlaceRow& p : kPlaces)
        if (p.x == x && p.y == y && p.z == z) return &p;
    return nullptr;
}

}  // namespace reference
