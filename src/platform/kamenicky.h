// The Kamenický (KEYBCS2) code page the game's texts are held in: the upper-half table, a compile-time
// conversion of UTF-8 literals ("text"_k gives a std::string_view of single-byte codes) and the run-time
// conversions both ways (transcript, typed file names, keyboard text input).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of every Kamenický code 0x80..0xFF (0xB0..0xFF as code page 437).
// clang-format off
inline constexpr std::array<char32_t, 128> kamenicky_upper = {
    // 0x80
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä', U'Á',
    // 0x90
    U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý', U'Ř', U'ť',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'Ô', U'š', U'ř', U'ŕ', U'Ŕ', U'¼', U'§', U'«', U'»',
    // 0xB0 (as code page 437)
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// clang-format on
// Kamenický code of a code point, or -1 when the page has none.
constexpr int kamenicky_from_unicode(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (std::size_t i = 0; i < kamenicky_upper.size(); ++i)
        if (kamenicky_upper[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

constexpr char32_t unicode_from_kamenicky(std::uint8_t b) {
    return b < 0x80 ? char32_t(b) : kamenicky_upper[b - 0x80];
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. Malformed bytes decode as U+FFFD.
constexpr char32_t utf8_next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = (b0 >= 0xF0) ? 3 : (b0 >= 0xE0) ? 2 : (b0 >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

void utf8_append(std::string& out, char32_t c);

// Kamenický bytes to UTF-8 (every code, control codes included, maps to its code point).
std::string kamenicky_to_utf8(std::string_view kamenicky);
// UTF-8 to Kamenický; characters without a code are dropped.
std::string utf8_to_kamenicky(std::string_view utf8);

// Compile-time literal conversion.
template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <std::size_t N>
struct KamenickyText {
    char bytes[N]{};
    std::size_t size = 0;
};

template <std::size_t N>
consteval KamenickyText<N> to_kamenicky(const Utf8Literal<N>& lit) {
    KamenickyText<N> out{};
    const std::string_view s = lit.view();
    std::size_t i = 0;
    while (i < s.size()) {
        const char32_t c = utf8_next(s, i);
        const int code = kamenicky_from_unicode(c);
        if (code < 0) throw "character without a Kamenický code";  // fails the constant evaluation
        out.bytes[out.size++] = static_cast<char>(code);
    }
    return out;
}

template <Utf8Literal L>
inline constexpr auto kamenicky_storage = to_kamenicky(L);

namespace literals {
template <Utf8Literal L>
constexpr std::string_view operator""_k() {
    return {kamenicky_storage<L>.bytes, kamenicky_storage<L>.size};
}
}  // namespace literals

}  // namespace platform
