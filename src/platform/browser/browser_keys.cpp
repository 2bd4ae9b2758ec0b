#include "platform/browser/browser_keys.h"

#include <array>

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace platform {

namespace {

struct NamedKey {
    std::string_view code;
    std::uint8_t plain;  // the plain code, or 0 for an extended key
    unsigned char scan;  // the scan code of an extended key
};

// clang-format off
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"Enter", kEnter, 0},       {"NumpadEnter", kEnter, 0},     {"Backspace", kBackspace, 0},
    {"Tab", kTab, 0},           {"Escape", kEscape, 0},
    {"ArrowUp", 0, kScanUp},    {"ArrowDown", 0, kScanDown},    {"ArrowLeft", 0, kScanLeft},
    {"ArrowRight", 0, kScanRight},
    {"Home", 0, kScanHome},     {"End", 0, kScanEnd},           {"PageUp", 0, kScanPageUp},
    {"PageDown", 0, kScanPageDown}, {"Insert", 0, kScanInsert}, {"Delete", 0, kScanDelete},
    {"F1", 0, kScanF1},   {"F2", 0, kScanF2},   {"F3", 0, kScanF3},   {"F4", 0, kScanF4},
    {"F5", 0, kScanF5},   {"F6", 0, kScanF6},   {"F7", 0, kScanF7},   {"F8", 0, kScanF8},
    {"F9", 0, kScanF9},   {"F10", 0, kScanF10}, {"F11", 0, kScanF11}, {"F12", 0, kScanF12},
}};
// clang-format on

}  // namespace

std::string dos_keys_for(const BrowserKey& k) {
    auto extended = [](std::uint8_t scan) {
        return std::string{static_cast<char>(kExtendedKey), static_cast<char>(scan)};
    };
    // Ctrl alone is one of the speech's keys; what Ctrl and Shift make of the others is the machine's.
    if (k.code == "ControlLeft" || k.code == "ControlRight") return extended(kScanCtrl);
    for (const NamedKey& n : kNamedKeys) {
        if (n.code != k.code) continue;
        if (n.plain != 0) return std::string(1, static_cast<char>(n.plain));
        return std::string{static_cast<char>(kExtendedKey), static_cast<char>(n.scan)};
    }
    // A character: one code point, not a shortcut (Ctrl or Meta without AltGr's Alt).
    if (k.key.empty() || ((k.ctrl || k.meta) && !k.alt)) return {};
    std::size_t i = 0;
    const char32_t c = utf8_next(k.key, i);
    if (i != k.key.size() || c < 32 || c == 127) return {};
    const int code = kamenicky_from_unicode(c);
    if (code < 0) return {};
    return std::string(1, static_cast<char>(code));
}

}  // namespace platform
