#include "platform/browser_keys.h"

#include <array>

#include "platform/kamenicky.h"

namespace platform {

namespace {

struct NamedKey {
    std::string_view code;
    char plain;          // the plain code, or 0 for an extended key
    unsigned char scan;  // the scan code of an extended key
};

constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"Enter", 13, 0},      {"NumpadEnter", 13, 0}, {"Backspace", 8, 0},  {"Tab", 9, 0},
    {"Escape", 27, 0},     {"ArrowUp", 0, 72},     {"ArrowDown", 0, 80}, {"ArrowLeft", 0, 75},
    {"ArrowRight", 0, 77}, {"Home", 0, 71},        {"End", 0, 79},       {"PageUp", 0, 73},
    {"PageDown", 0, 81},   {"Insert", 0, 82},      {"Delete", 0, 83},    {"F1", 0, 59},
    {"F2", 0, 60},         {"F3", 0, 61},          {"F4", 0, 62},        {"F5", 0, 63},
    {"F6", 0, 64},         {"F7", 0, 65},          {"F8", 0, 66},        {"F9", 0, 67},
    {"F10", 0, 68},        {"F11", 0, 133},        {"F12", 0, 134},
}};

}  // namespace

std::string dos_keys_for(const BrowserKey& k) {
    for (const NamedKey& n : kNamedKeys) {
        if (n.code != k.code) continue;
        if (n.plain != 0) return std::string(1, n.plain);
        return std::string{'\0', static_cast<char>(n.scan)};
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
