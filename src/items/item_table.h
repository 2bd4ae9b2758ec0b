// The constant table of the eleven items (labels, the words of the drop and take messages and of the
// items-here listing, the panel rows) and the 20-byte row texts the panels and selections draw.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/item_state.h"
#include "platform/kamenicky.h"
#include "platform/language.h"

namespace items {

using namespace platform::literals;

// The record's items, by the names the item code uses.
using game::index;
using game::Item;
using game::ItemState;
using game::kItemCount;
using game::PlacementArray;

struct ItemInfo {
    Item item;
    std::string_view label;       // the inventory row
    std::string_view accusative;  // "Položil jsi ..." / "Vzal jsi ..."; empty for brute force
    std::string_view here_word;   // the items-here listing; empty for brute force
    int here_x, here_y;
    bool has_placement;
};

inline constexpr int kFirstRow = 233;
inline constexpr int kRowStep = 13;
inline constexpr int kLastRow = kFirstRow + kRowStep * (kItemCount - 1);  // 363

constexpr int panel_row(int k) { return kFirstRow + kRowStep * k; }
// The item index of a panel row; -1 for anything that is not one of the eleven rows.
constexpr int row_index(int row) {
    if (row < kFirstRow || row > kLastRow || (row - kFirstRow) % kRowStep != 0) return -1;
    return (row - kFirstRow) / kRowStep;
}

// k, label, accusative, items-here word and position, placement array; the panel row is 233 + 13k.
inline constexpr std::array<ItemInfo, kItemCount> kItemTable = {{
    {Item::red_folder, "Červená složka"_k, "červenou složku."_k, "červenou složku,"_k, 110, 445, true},
    {Item::documents, "Dokumenty"_k, "dokumenty."_k, "dokumenty,"_k, 210, 445, true},
    {Item::brute_force, "Hrubá síla"_k, {}, {}, 0, 0, false},
    {Item::keys, "Klíčky"_k, "klíčky."_k, "klíčky,"_k, 270, 445, true},
    {Item::rat, "Krysa"_k, "krysu."_k, "krysu,"_k, 310, 445, true},
    {Item::newspaper, "Noviny"_k, "noviny."_k, "noviny,"_k, 350, 445, true},
    {Item::rubbish, "Odpadky"_k, "odpadky."_k, "odpadky,"_k, 390, 445, true},
    {Item::cash, "Peníze"_k, "peníze."_k, "peníze,"_k, 440, 445, true},
    {Item::can, "Plechovka"_k, "plechovku."_k, "plechovku,"_k, 110, 455, true},
    {Item::revolver, "Revolver"_k, "revolver."_k, "revolver,"_k, 170, 455, true},
    {Item::matches, "Zápalky"_k, "zápalky."_k, "zápalky."_k, 220, 455, true},  // the last word ends the line
}};

constexpr const ItemInfo& info(Item i) { return kItemTable[static_cast<std::size_t>(index(i))]; }

// Frame pairs: a listed row (two dashes) and the selection highlight (two inward triangles).
struct Frames {
    char open, close;
};
inline constexpr Frames kListFrames{'\x12', '\x13'};
inline constexpr Frames kHighlightFrames{'\x10', '\x11'};

inline constexpr std::size_t kRowTextSize = 20;
inline constexpr std::size_t kLabelField = 16;
// A translated label may be longer than the field: the row grows to hold it whole, up to this many.
inline constexpr std::size_t kLongestLabel = 60;

struct RowText {
    std::array<char, 4 + kLongestLabel> bytes{};
    std::size_t size = kRowTextSize;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// Frame, two spaces, the label left-aligned in 16 characters (or as many as it has), frame.
constexpr RowText row_text(std::string_view label, Frames f) {
    RowText r;
    r.bytes.fill(' ');
    const std::size_t n = label.size() < kLongestLabel ? label.size() : kLongestLabel;
    r.size = n > kLabelField ? n + 4 : kRowTextSize;
    r.bytes[0] = f.open;
    for (std::size_t i = 0; i < n; ++i) r.bytes[3 + i] = label[i];
    r.bytes[r.size - 1] = f.close;
    return r;
}

// The highlight frames around eighteen spaces.
inline constexpr RowText kEmptyMarker = row_text({}, kHighlightFrames);

}  // namespace items
