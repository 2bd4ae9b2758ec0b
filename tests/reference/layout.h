// The game's reference data for its play screen, written out by hand from the game's own description
// of the screen and kept apart from src/: every panel, box, caption and button with its rectangle,
// colours and keys. Rectangles are the widgets' parameters x1, y1, x2, y2 (a rounded widget's straight
// edges run on rows y1 and y2 from x1 to x2, its sides on columns x1 - 10 and x2 + 10).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace reference {

struct Box {
    int x1, y1, x2, y2;
};

struct Text {
    int x, y;
    std::string_view utf8;
};

inline constexpr Box kScreenFrame{15, 10, 625, 470};
inline constexpr Box kDialogPanel{20, 15, 270, 160};
inline constexpr Box kDescriptionArea{20, 170, 495, 465};  // fill 0
inline constexpr Box kInventoryPanel{520, 220, 620, 380};
inline constexpr Box kDatePanel{560, 20, 615, 60};
inline constexpr Box kPositionBox{290, 100, 340, 130};  // a bevelled box
inline constexpr Box kRule{285, 90, 630, 90};           // a line in colour 15 under the button row

// Colour 15, small font, size 4.
inline constexpr std::array kPositionCaption{Text{310, 140, "Aktuální"}, Text{310, 150, " pozice"}};
// Colour 14, small font, size 4.
inline constexpr Text kMakerLabel{590, 80, "Quillmoth 93"};
// Colour 11, small font, size 4.
inline constexpr std::array kInventoryHeading{Text{570, 200, "Výpis nasbíraných a"},
                                              Text{570, 210, "získaných věcí :"}};

// A key button's label is one colour (11 released, 1 pressed); a text button marks one letter.
enum class Kind { key, text };

struct ButtonRow {
    std::string_view name;  // the handler that presses it
    Kind kind;
    Box rect;
    std::string_view label;  // UTF-8; the arrows are their character codes 24..27
    // The keys: a plain letter in both cases, or an extended key's scan code (then key_small is 0).
    bool extended;
    std::uint8_t key, key_small;
    // A text button's first- and second-letter colours, released and pressed, and the letters' shifts.
    int released_first, released_second, pressed_first, pressed_second;
    int first_shift, second_shift;
    Text caption1, caption2;  // colour 15, small font, size 4; empty texts for none
};

// In the order the main screen draws them.
// clang-format off
inline constexpr std::array kButtons = std::to_array<ButtonRow>({
    {"hint",    Kind::key,  {300, 20, 320, 60},   "F1",         true,  59, 0,   11, 11, 1, 1,  0, 0, {310, 70, "Bližší"},   {310, 80, "informace"}},
    {"save",    Kind::key,  {350, 20, 370, 60},   "F2",         true,  60, 0,   11, 11, 1, 1,  0, 0, {360, 70, "Uložení"},  {360, 80, "pozice"}},
    {"load",    Kind::key,  {400, 20, 420, 60},   "F3",         true,  61, 0,   11, 11, 1, 1,  0, 0, {410, 70, "Načtení"},  {410, 80, "pozice"}},
    {"print",   Kind::key,  {450, 20, 470, 60},   "F4",         true,  62, 0,   11, 11, 1, 1,  0, 0, {460, 70, "Tisk"},     {460, 80, "pozice"}},
    {"quit",    Kind::key,  {500, 20, 520, 60},   "F10",        true,  68, 0,   11, 11, 1, 1,  0, 0, {510, 70, "Ukončení"}, {510, 80, "programu"}},
    {"west",    Kind::key,  {525, 430, 535, 455}, "\x1b",       true,  75, 0,   11, 11, 1, 1,  0, 0, {530, 460, "Západ"},   {}},
    {"south",   Kind::key,  {565, 430, 575, 455}, "\x19",       true,  80, 0,   11, 11, 1, 1,  0, 0, {570, 460, "Jih"},     {}},
    {"east",    Kind::key,  {605, 430, 615, 455}, "\x1a",       true,  77, 0,   11, 11, 1, 1,  0, 0, {610, 460, "Východ"},  {}},
    {"north",   Kind::key,  {565, 390, 575, 415}, "\x18",       true,  72, 0,   11, 11, 1, 1,  0, 0, {570, 420, "Sever"},   {}},
    {"up",      Kind::text, {365, 100, 420, 125}, "Nahoru",     false, 'N', 'n', 11, 15, 1, 15, 0, 0, {}, {}},
    {"down",    Kind::text, {365, 135, 420, 160}, "Dolu",       false, 'D', 'd', 11, 15, 1, 15, 1, 1, {}, {}},
    {"drop",    Kind::text, {450, 100, 505, 125}, "Polož",      false, 'P', 'p', 11, 15, 1, 15, 1, 1, {}, {}},
    {"take",    Kind::text, {450, 135, 505, 160}, "Vezmi",      false, 'V', 'v', 11, 15, 1, 15, 1, 1, {}, {}},
    {"use",     Kind::text, {535, 100, 615, 125}, "Použij",     false, 'O', 'o', 15, 11, 1, 11, 1, 1, {}, {}},
    {"examine", Kind::text, {535, 135, 615, 160}, "Prozkoumej", false, 'R', 'r', 15, 11, 1, 11, 0, 0, {}, {}},
    {"attack",  Kind::text, {535, 170, 615, 195}, "Útok",       false, 'T', 't', 15, 11, 15, 11, 1, 0, {}, {}},
});
// clang-format on

// The stay variants of a looping place work the north and east buttons and keys.
inline constexpr std::array<std::array<std::string_view, 2>, 2> kSharedButtons{{
    {"north-stay", "north"},
    {"east-stay", "east"},
}};

}  // namespace reference
