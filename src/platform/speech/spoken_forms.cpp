/*
 * Rewrites text in the Kamenický code page into the wording a voice reads, in one pass from left
 * to right. At each position spoken_forms tries its rewrites in a fixed order; the first that fits
 * appends its words and moves the index past what it used, and a character no rewrite claims is
 * copied. Amounts go through value, dollars and czech_number, which splits a number into groups of
 * three digits for below_thousand. append_line works on its own, on a text gathered line by line.
 * Nothing is kept between calls.
 */
#include "platform/speech/spoken_forms.h"

#include <array>

#include "platform/kamenicky.h"

namespace platform {

using namespace literals;

namespace {

// Plain comparisons take any char: an accented byte may be negative here, which std::isdigit does
// not accept without a cast.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
// A letter of a word: ASCII or any accented letter of the code page.
bool is_letter(char c) {
    // char may be signed, and then no accented byte would compare as 128 or more.
    const auto b = static_cast<std::uint8_t>(c);
    return (c >= 'a' && c <= 'z') || is_capital(c) || (b >= 128 && b < 176) || b >= 224;
}
// Only ASCII capitals are turned away; a letter byte from 128 up passes whatever its case.
bool is_small(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return (c >= 'a' && c <= 'z') || (b >= 128 && is_letter(c));
}

constexpr std::array<std::string_view, 20> kUnits = {
    "nula",      "jedna",     "dva",        "tři"_k,      "čtyři"_k,    "pět"_k,       "šest"_k,
    "sedm",      "osm",       "devět"_k,    "deset",      "jedenáct"_k, "dvanáct"_k,   "třináct"_k,
    "čtrnáct"_k, "patnáct"_k, "šestnáct"_k, "sedmnáct"_k, "osmnáct"_k,  "devatenáct"_k};
// The first two stay empty: below_thousand looks here only from 20 up and takes smaller numbers
// whole from kUnits.
constexpr std::array<std::string_view, 10> kTens = {"",           "",           "dvacet",    "třicet"_k,
                                                    "čtyřicet"_k, "padesát"_k,  "šedesát"_k, "sedmdesát"_k,
                                                    "osmdesát"_k, "devadesát"_k};
constexpr std::array<std::string_view, 10> kHundreds = {
    "",          "sto",        "dvě stě"_k, "tři sta"_k, "čtyři sta"_k,
    "pět set"_k, "šest set"_k, "sedm set",  "osm set",   "devět set"_k};
// In the genitive, as they follow a day: "21. prosince". Indexed by month - 1.
constexpr std::array<std::string_view, 12> kMonths = {"ledna",    "února"_k,  "března"_k,   "dubna",
                                                      "května"_k, "června"_k, "července"_k, "srpna",
                                                      "září"_k,   "října"_k,  "listopadu",  "prosince"};

// An empty word adds no space either, so callers can pass a zero part without testing it.
void add_word(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

// n must be below 1000, or the index into kHundreds runs past its end. 342 gives "tři sta", then
// 42 gives "čtyřicet" and "dva"; 0 gives an empty string.
std::string below_thousand(unsigned n) {
    std::string out;
    add_word(out, kHundreds[n / 100]);
    n %= 100;
    if (n >= 20) {
        add_word(out, kTens[n / 10]);
        if (n % 10) add_word(out, kUnits[n % 10]);
    } else if (n > 0) {
        add_word(out, kUnits[n]);
    }
    return out;
}

// "jeden milion", "dva miliony", "pět milionů": the group's count and the noun in its form.
void add_group(std::string& out, unsigned count, std::string_view one, std::string_view few,
               std::string_view many) {
    if (count == 0) return;
    if (count == 1) {
        add_word(out, one);
        return;
    }
    // The view may point into the temporary string from below_thousand, which lives until add_word
    // has returned.
    add_word(out, count == 2 ? std::string_view("dva") : std::string_view(below_thousand(count)));
    // 2 to 4 take the "few" form, all larger counts the "many" form, 22 included.
    add_word(out, count <= 4 ? few : many);
}

std::string_view dollars_word(std::uint64_t n) {
    if (n == 1) return "dolar";
    if (n >= 2 && n <= 4) return "dolary";
    return "dolarů"_k;
}

// "jeden dolar", "sto jedna dolarů".
std::string dollars(std::uint64_t n) {
    // The noun is masculine, so 1 is "jeden" here where czech_number would say "jedna".
    return (n == 1 ? std::string("jeden") : czech_number(n)) + " " + std::string(dollars_word(n));
}

// Gives 0 when i is at or past the end, so callers may probe beyond the text.
std::size_t digits_at(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    while (i + n < s.size() && is_digit(s[i + n])) ++n;
    return n;
}

// Expects digits only, as digits_at measured them. An empty view gives 0, and a run too long for
// 64 bits wraps round.
std::uint64_t value(std::string_view digits) {
    std::uint64_t v = 0;
    for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');
    return v;
}

}  // namespace

// 2001101 splits into 0, 2, 1 and 101: no milliards, "dva miliony", "tisíc", "sto jedna".
std::string czech_number(std::uint64_t n) {
    if (n == 0) return std::string(kUnits[0]);
    // From here on the milliards could number 1000 or more, too many for below_thousand, so the
    // number stays in digits.
    if (n >= 1000000000000ULL) return std::to_string(n);
    std::string out;
    add_group(out, static_cast<unsigned>(n / 1000000000), "miliarda", "miliardy", "miliard");
    add_group(out, static_cast<unsigned>(n / 1000000 % 1000), "milion", "miliony", "milionů"_k);
    add_group(out, static_cast<unsigned>(n / 1000 % 1000), "tisíc"_k, "tisíce"_k, "tisíc"_k);
    add_word(out, below_thousand(static_cast<unsigned>(n % 1000)));
    return out;
}

std::string spoken_forms(std::string_view kamenicky, bool czech) {
    const std::string_view s = kamenicky;
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '~') {
            ++i;
            continue;
        }
        // "$ 1000000" and "101 $": the amount in words and the currency after it.
        if (czech && c == '$' && i + 2 < s.size() && s[i + 1] == ' ' && digits_at(s, i + 2) > 0) {
            const std::size_t n = digits_at(s, i + 2);
            const std::uint64_t v = value(s.substr(i + 2, n));
            out += dollars(v);
            i += 2 + n;
            continue;
        }
        if (czech && is_digit(c) && (i == 0 || !is_digit(s[i - 1]))) {
            const std::size_t n = digits_at(s, i);
            // The length test means i + n + 2 <= s.size(). For "101 $", n is 3 and the size 5, so
            // the sign is just inside and the result is "sto jedna dolarů".
            if (i + n + 2 < s.size() + 1 && s.substr(i + n, 2) == " $") {
                const std::uint64_t v = value(s.substr(i, n));
                out += dollars(v);
                i += n + 2;
                continue;
            }
            // A date, day.month.year: the day as an ordinal, the month by its name.
            const std::size_t m = i + n + 1 < s.size() && s[i + n] == '.' ? digits_at(s, i + n + 1) : 0;
            // Means something only when m > 0. In "21.12.1993" with i at 0, n and m are 2, the
            // year starts at 6 and the result is "21. prosince 1993".
            const std::size_t y_at = i + n + 1 + m + 1;
            const std::size_t y = m > 0 && y_at < s.size() && s[y_at - 1] == '.' ? digits_at(s, y_at) : 0;
            const std::uint64_t day = value(s.substr(i, n)), month = m ? value(s.substr(i + n + 1, m)) : 0;
            if (n <= 2 && m > 0 && m <= 2 && y == 4 && day >= 1 && day <= 31 && month >= 1 && month <= 12) {
                out += std::string(s.substr(i, n)) + ". " + std::string(kMonths[month - 1]) + " " +
                       std::string(s.substr(y_at, 4));
                i = y_at + 4;
                continue;
            }
            // Other numbers stay in digits. Only the first run is copied, so in "31.13.1993" the
            // dot and what follows are looked at afresh.
            out += s.substr(i, n);
            i += n;
            continue;
        }
        // "celý milion $": the currency after an amount in words.
        if (czech && c == '$' && (i + 1 == s.size() || s[i + 1] == ' ' || s[i + 1] == '.') && i >= 2 &&
            s[i - 1] == ' ' && is_letter(s[i - 2])) {
            // The words before the sign are not read back into a number, so one form serves them
            // all.
            out += "dolarů"_k;
            ++i;
            continue;
        }
        // An initial before a word ("B.Oil", "T.K."): a pause, not a dot read out.
        if (c == '.' && i > 0 && is_capital(s[i - 1]) && (i < 2 || !is_letter(s[i - 2])) &&
            i + 1 < s.size() && is_letter(s[i + 1])) {
            // The capital must stand alone: "T.K." becomes "T K.", its last dot kept as no letter
            // follows, while the dot in "USA.Oil" stays.
            out += ' ';
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// An empty line changes nothing. A hyphen stays, with a space after it, when the next line starts
// with an ASCII capital: "slo-" and "Vo" make "slo- Vo".
void append_line(std::string& text, std::string_view line) {
    // "slo-" and "vo" on the next line make "slovo".
    const bool broken = text.size() >= 2 && text.back() == '-' && is_letter(text[text.size() - 2]) &&
                        !line.empty() && is_small(line.front());
    if (broken) text.pop_back();
    else if (!text.empty() && !line.empty()) text += ' ';
    text += line;
}

}  // namespace platform
