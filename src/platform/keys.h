// The key codes of the key buffer, by name: a plain key is its Kamenický code, an extended key arrives
// as kExtendedKey and then its scan code. The backends produce these codes and the game compares them;
// no key is written as a bare number anywhere else.
#pragma once

#include <cstdint>

namespace platform {

// Plain codes.
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kSpace = 32;

// The first code of an extended key; its scan code follows.
inline constexpr std::uint8_t kExtendedKey = 0;

// Scan codes of the extended keys. They share values with plain codes (72 is H, 80 is P), so a reader
// must know which of the two it holds.
inline constexpr std::uint8_t kScanF1 = 59;
inline constexpr std::uint8_t kScanF2 = 60;
inline constexpr std::uint8_t kScanF3 = 61;
inline constexpr std::uint8_t kScanF4 = 62;
inline constexpr std::uint8_t kScanF5 = 63;
inline constexpr std::uint8_t kScanF6 = 64;
inline constexpr std::uint8_t kScanF7 = 65;
inline constexpr std::uint8_t kScanF8 = 66;
inline constexpr std::uint8_t kScanF9 = 67;
inline constexpr std::uint8_t kScanF10 = 68;
inline constexpr std::uint8_t kScanHome = 71;
inline constexpr std::uint8_t kScanShiftF5 = 88;
inline constexpr std::uint8_t kScanUp = 72;
inline constexpr std::uint8_t kScanPageUp = 73;
inline constexpr std::uint8_t kScanLeft = 75;
inline constexpr std::uint8_t kScanRight = 77;
inline constexpr std::uint8_t kScanEnd = 79;
inline constexpr std::uint8_t kScanDown = 80;
inline constexpr std::uint8_t kScanPageDown = 81;
inline constexpr std::uint8_t kScanInsert = 82;
inline constexpr std::uint8_t kScanDelete = 83;
inline constexpr std::uint8_t kScanF11 = 133;
// The speech's own keys: Ctrl alone, Ctrl+Up and Ctrl+Down. The machine takes them; without speech Ctrl
// alone is dropped and the other two are the plain arrows.
inline constexpr std::uint8_t kScanCtrl = 29;
inline constexpr std::uint8_t kScanCtrlUp = 141;
inline constexpr std::uint8_t kScanCtrlDown = 145;
inline constexpr std::uint8_t kScanF12 = 134;

}  // namespace platform
