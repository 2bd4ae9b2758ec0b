/*
 * Converts text between Kamenický bytes and UTF-8 one character at a time, with Unicode code
 * points as the step between, using the header's table and decoder.
 */
#include "platform/kamenicky.h"

namespace platform {

// The code point's size picks one to four bytes: č, U+010D, becomes C4 8D.
void utf8_append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string kamenicky_to_utf8(std::string_view kamenicky) {
    std::string out;
    out.reserve(kamenicky.size() * 2);
    for (char ch : kamenicky) utf8_append(out, unicode_from_kamenicky(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string utf8_to_kamenicky(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int code = kamenicky_from_unicode(utf8_next(utf8, i));
        // Malformed input arrives as U+FFFD, which has no code either, so it is dropped too.
        if (code >= 0) out += static_cast<char>(code);
    }
    return out;
}

}  // namespace platform
