// The game's reference data for its eleven items, written out by hand from the game's own description
// of them and kept apart from src/: panel index, name, inventory label, the word of the drop and take
// messages, the word of the items-here listing and where it stands, the inventory row, whether the item
// can lie in a place, and where it is when a game starts ("carried", a position "x,y,z", or nowhere).
#pragma once

#include <array>
#include <string_view>

namespace reference {

struct ItemRow {
    int k;
    std::string_view name, label, accusative, here_word;  // UTF-8; empty for none
    int here_x, here_y;
    int panel_row;
    bool can_lie;
    std::string_view at_start;
};

// clang-format off
inline constexpr std::array kItems = std::to_array<ItemRow>({
    {0, "red_folder", "Červená složka", "červenou složku.", "červenou složku,", 110, 445, 233, true, ""},
    {1, "documents", "Dokumenty", "dokumenty.", "dokumenty,", 210, 445, 246, true, ""},
    {2, "brute_force", "Hrubá síla", "", "", 0, 0, 259, false, "carried"},
    {3, "keys", "Klíčky", "klíčky.", "klíčky,", 270, 445, 272, true, ""},
    {4, "rat", "Krysa", "krysu.", "krysu,", 310, 445, 285, true, "23,11,0"},
    {5, "newspaper", "Noviny", "noviny.", "noviny,", 350, 445, 298, true, ""},
    {6, "rubbish", "Odpadky", "odpadky.", "odpadky,", 390, 445, 311, true, ""},
    {7, "cash", "Peníze", "peníze.", "peníze,", 440, 445, 324, true, ""},
    {8, "can", "Plechovka", "plechovku.", "plechovku,", 110, 455, 337, true, "17,9,1"},
    {9, "revolver", "Revolver", "revolver.", "revolver,", 170, 455, 350, true, ""},
    {10, "matches", "Zápalky", "zápalky.", "zápalky.", 220, 455, 363, true, ""},
});
// clang-format on

}  // namespace reference
