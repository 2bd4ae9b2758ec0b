// The layout of the play screen: every panel, box and button, each rectangle written once. The main
// screen draws from it, the button handlers hit-test against it and the dialogs draw into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace screen {

using namespace platform::literals;

struct Rect {
    int x1, y1, x2, y2;
    constexpr int centre_x() const { return (x1 + x2) / 2; }
    constexpr int centre_y() const { return (y1 + y2) / 2; }
    // A click acts strictly inside a button: one on its border does nothing.
    constexpr bool strictly_inside(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

inline constexpr Rect kScreenFrame{15, 10, 625, 470};
inline constexpr Rect kDialogPanel{20, 15, 270, 160};         // the dialogs, the trail and the hints
inline constexpr int kDialogTextX = kDialogPanel.centre_x();  // 145: the dialogs' lines are centred here
inline constexpr Rect kDescriptionPanel{20, 170, 495, 465};
inline constexpr int kDescriptionTextX = 260;  // the description's lines are centred here
inline constexpr Rect kInventoryPanel{520, 220, 620, 380};
inline constexpr int kInventoryTextX = 567;  // the rows of the inventory panel are centred here
inline constexpr Rect kDatePanel{560, 20, 615, 60};
inline constexpr int kDateTextX = 590;  // the weekday and the date are centred here
inline constexpr int kWeekdayY = 30, kDateY = 45;
inline constexpr Rect kPositionBox{290, 100, 340, 130};
// The rule under the function keys and the date, from the position box's left to the frame's right.
inline constexpr Rect kPanelRule{285, 90, 630, 90};

// The trail: one dot in the dialog panel for every cell of the grid the player has passed.
constexpr int trail_dot_x(int x) { return 10 * x + 20; }
constexpr int trail_dot_y(int y) { return 10 * y + 20; }

// A key button carries a key's name in one colour (the function keys, the arrows); a text button a
// word whose first or second letter is coloured apart to mark its key.
enum class ButtonKind : std::uint8_t { function_key, arrow_key, text };

struct Caption {
    int x, y;
    std::string_view text;
};

// The heading under the position box, in colour 15, and the author's line under the date panel.
inline constexpr std::array<Caption, 2> kPositionHeading = {{
    {310, 140, "Aktuální"_k},
    {310, 150, " pozice"_k},
}};
inline constexpr Caption kAuthorLine{590, 80, "Quillmoth 93"};
inline constexpr int kAuthorLineColour = 14;

// The inventory's heading under the Útok button.
inline constexpr std::array<Caption, 2> kListHeading = {{
    {570, 200, "Výpis nasbíraných a"_k},
    {570, 210, "získaných věcí :"_k},
}};
inline constexpr int kListHeadingColour = 11;

// The buttons, in the order the main screen draws them: one row each, its name (its value in Button),
// its maker (function_key, arrow_key, text_button) and the maker's arguments. Button and kButtons are
// both made from these rows, so a button is written once.
// clang-format off
#define KORVEL_BUTTON_ROWS(ROW) \
    ROW(hint, function_key, 300, "F1", platform::kScanF1, "Bližší"_k, "informace"_k) \
    ROW(save, function_key, 350, "F2", platform::kScanF2, "Uložení"_k, "pozice"_k) \
    ROW(load, function_key, 400, "F3", platform::kScanF3, "Načtení"_k, "pozice"_k) \
    ROW(print, function_key, 450, "F4", platform::kScanF4, "Tisk"_k, "pozice"_k) \
    ROW(quit, function_key, 500, "F10", platform::kScanF10, "Ukončení"_k, "programu"_k) \
    ROW(west, arrow_key, {525, 430, 535, 455}, "\x1b", platform::kScanLeft, "Západ"_k) \
    ROW(south, arrow_key, {565, 430, 575, 455}, "\x19", platform::kScanDown, "Jih"_k) \
    ROW(east, arrow_key, {605, 430, 615, 455}, "\x1a", platform::kScanRight, "Východ"_k) \
    ROW(north, arrow_key, {565, 390, 575, 415}, "\x18", platform::kScanUp, "Sever"_k) \
    ROW(up, text_button, {365, 100, 420, 125}, "Nahoru"_k, 'N', {11, 15}, {1, 15}, 0, 0) \
    ROW(down, text_button, {365, 135, 420, 160}, "Dolu"_k, 'D', {11, 15}, {1, 15}, 1, 1) \
    ROW(drop, text_button, {450, 100, 505, 125}, "Polož"_k, 'P', {11, 15}, {1, 15}, 1, 1) \
    ROW(take, text_button, {450, 135, 505, 160}, "Vezmi"_k, 'V', {11, 15}, {1, 15}, 1, 1) \
    ROW(use, text_button, {535, 100, 615, 125}, "Použij"_k, 'O', {15, 11}, {1, 11}, 1, 1) \
    ROW(examine, text_button, {535, 135, 615, 160}, "Prozkoumej"_k, 'R', {15, 11}, {1, 11}, 0, 0) \
    ROW(attack, text_button, {535, 170, 615, 195}, "Útok"_k, 'T', {15, 11}, {15, 11}, 1, 0) \
    // every row ends in a backslash, the last too, so that a row is added as one line

// `count` only tells how many there are.
#define KORVEL_BUTTON_NAME(name, ...) name,
enum class Button : std::uint8_t { KORVEL_BUTTON_ROWS(KORVEL_BUTTON_NAME) count };
#undef KORVEL_BUTTON_NAME
// clang-format on

struct LetterColours {
    int first, second;
};

struct ButtonLayout {
    Button button;
    ButtonKind kind;
    Rect rect;
    std::string_view label;
    // The keys that press it: the hot letter as capital and small, or the scan code twice.
    std::uint8_t key1, key2;
    // A text button's letter colours when released and pressed, and the shifts of its marked letters.
    LetterColours released, pressed;
    int first_shift, second_shift;
    // The captions drawn with it, in colour 15; unused ones are empty.
    Caption caption1, caption2;
};

namespace detail {
constexpr LetterColours kPlain{11, 11}, kPressedPlain{1, 1};

constexpr ButtonLayout make_function_key(Button b, int x, std::string_view label, std::uint8_t scan,
                                         std::string_view line1, std::string_view line2) {
    const Rect r{x, 20, x + 20, 60};
    return {b,
            ButtonKind::function_key,
            r,
            label,
            scan,
            scan,
            kPlain,
            kPressedPlain,
            0,
            0,
            {r.centre_x(), 70, line1},
            {r.centre_x(), 80, line2}};
}

constexpr ButtonLayout make_arrow_key(Button b, Rect r, std::string_view arrow, std::uint8_t scan,
                                      std::string_view name) {
    return {b, ButtonKind::arrow_key,          r, arrow, scan, scan, kPlain, kPressedPlain, 0,
            0, {r.centre_x(), r.y2 + 5, name}, {}};
}

constexpr ButtonLayout make_text_button(Button b, Rect r, std::string_view label, char hot,
                                        LetterColours released, LetterColours pressed, int first_shift,
                                        int second_shift) {
    const auto small = static_cast<std::uint8_t>(hot - 'A' + 'a');
    return {
        b,           ButtonKind::text, r,  label, static_cast<std::uint8_t>(hot), small, released, pressed,
        first_shift, second_shift,     {}, {}};
}
}  // namespace detail

#define KORVEL_BUTTON_ROW(name, maker, ...) detail::make_##maker(Button::name, __VA_ARGS__),
inline constexpr auto kButtons = std::to_array<ButtonLayout>({KORVEL_BUTTON_ROWS(KORVEL_BUTTON_ROW)});
#undef KORVEL_BUTTON_ROW

constexpr const ButtonLayout& button(Button b) { return kButtons[static_cast<std::size_t>(b)]; }

constexpr bool buttons_in_enum_order() {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (static_cast<std::size_t>(kButtons[i].button) != i) return false;
    return true;
}
static_assert(buttons_in_enum_order(), "kButtons is indexed by Button");
static_assert(kButtons.size() == static_cast<std::size_t>(Button::count), "one row of kButtons per Button");
inline constexpr std::size_t kButtonCount = kButtons.size();

}  // namespace screen
