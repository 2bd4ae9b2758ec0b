/*
 * Turns written text into text to be read aloud, in Czech or English: dollar amounts become words,
 * hours, percentages and Czech dates get their nouns, initials their letter names. spoken_forms
 * walks the input once from left to right and tries its rules in a fixed order; a rule that fits
 * appends to the result and moves the index past what it took, and a byte that fits none is
 * copied. The number builders work in groups of three digits and leave the spacing to add_word.
 * append_line stands apart: it joins lines and mends words broken by a hyphen. Nothing is kept
 * between calls.
 */
#include "platform/speech/spoken_forms.h"

#include <array>
#include <utility>

#include "platform/kamenicky.h"

namespace platform {

using namespace literals;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
// A letter of a word: ASCII or any accented letter of the code page.
bool is_letter(char c) {
    // Plain char may be signed, which would make bytes from 128 up negative and fail both range
    // tests.
    const auto b = static_cast<std::uint8_t>(c);
    return (c >= 'a' && c <= 'z') || is_capital(c) || (b >= 128 && b < 176) || b >= 224;
}
// Accented letters pass whatever their case, since the byte ranges in is_letter do not tell small
// from capital.
bool is_small(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return (c >= 'a' && c <= 'z') || (b >= 128 && is_letter(c));
}

constexpr std::array<std::string_view, 20> kUnits = {
    "nula",      "jedna",     "dva",        "tři"_k,      "čtyři"_k,    "pět"_k,       "šest"_k,
    "sedm",      "osm",       "devět"_k,    "deset",      "jedenáct"_k, "dvanáct"_k,   "třináct"_k,
    "čtrnáct"_k, "patnáct"_k, "šestnáct"_k, "sedmnáct"_k, "osmnáct"_k,  "devatenáct"_k};
// Indexed by the tens digit. The first two are empty because numbers below 20 come whole from
// kUnits.
constexpr std::array<std::string_view, 10> kTens = {"",           "",           "dvacet",    "třicet"_k,
                                                    "čtyřicet"_k, "padesát"_k,  "šedesát"_k, "sedmdesát"_k,
                                                    "osmdesát"_k, "devadesát"_k};
constexpr std::array<std::string_view, 10> kHundreds = {
    "",          "sto",        "dvě stě"_k, "tři sta"_k, "čtyři sta"_k,
    "pět set"_k, "šest set"_k, "sedm set",  "osm set",   "devět set"_k};
constexpr std::array<std::string_view, 12> kMonths = {"ledna",    "února"_k,  "března"_k,   "dubna",
                                                      "května"_k, "června"_k, "července"_k, "srpna",
                                                      "září"_k,   "října"_k,  "listopadu",  "prosince"};

// The names of the letters A to Z, as an initial is said.
constexpr std::array<std::string_view, 26> kCzechLetters = {
    "á"_k,  "bé"_k, "cé"_k, "dé"_k, "é"_k,          "ef",  "gé"_k,    "há"_k,  "í"_k,
    "jé"_k, "ká"_k, "el",   "em",   "en",           "ó"_k, "pé"_k,    "kvé"_k, "er",
    "es",   "té"_k, "ú"_k,  "vé"_k, "dvojité vé"_k, "iks", "ypsilon", "zet"};
constexpr std::array<std::string_view, 26> kEnglishLetters = {
    "ay", "bee", "see", "dee", "ee", "ef",  "jee", "aitch", "eye", "jay",        "kay", "el",  "em",
    "en", "oh",  "pee", "cue", "ar", "ess", "tee", "you",   "vee", "double you", "ex",  "why", "zed"};

constexpr std::array<std::string_view, 20> kEnglishUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> kEnglishTens = {"",      "",      "twenty",  "thirty", "forty",
                                                           "fifty", "sixty", "seventy", "eighty", "ninety"};

// An empty word adds nothing, not even a space, so empty table entries and groups of zero drop out
// without a check by the caller.
void add_word(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

// Takes 0 to 999, as n / 100 indexes ten entries; 0 gives an empty string. 345 becomes "tři sta",
// then "čtyřicet", then "pět".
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
    // The view may point into a temporary string, which lives until the end of this statement;
    // add_word has copied it by then. Do not keep the view in a variable.
    add_word(out, count == 2 ? std::string_view("dva") : std::string_view(below_thousand(count)));
    // The count is 2 or more here, and the whole of it decides: 3 takes `few`, while 22 takes
    // `many`.
    add_word(out, count <= 4 ? few : many);
}

// With and_before, a rest below 100 is tied on with "and": 1001 ends in "and one", but 1100 ends
// in "one hundred" without it.
std::string english_below_thousand(unsigned n, bool and_before = false) {
    std::string out;
    if (n >= 100) {
        add_word(out, kEnglishUnits[n / 100]);
        add_word(out, "hundred");
        n %= 100;
        if (n > 0) add_word(out, "and");
    } else if (n > 0 && and_before) {
        add_word(out, "and");  // "one thousand and one"
    }
    if (n >= 20) {
        add_word(out, kEnglishTens[n / 10]);
        // Appended directly, because add_word would put a space before the hyphen of "forty-five".
        if (n % 10) out += "-" + std::string(kEnglishUnits[n % 10]);
    } else if (n > 0) {
        add_word(out, kEnglishUnits[n]);
    }
    return out;
}

std::string english_words(std::uint64_t n) {
    if (n == 0) return std::string(kEnglishUnits[0]);
    // The largest group is the billion, so from a thousand billion on the number stays in digits.
    if (n >= 1000000000000ULL) return std::to_string(n);
    std::string out;
    const std::array<std::pair<std::uint64_t, std::string_view>, 3> groups = {
        {{1000000000, "billion"}, {1000000, "million"}, {1000, "thousand"}}};
    for (const auto& [size, name] : groups) {
        const auto count = static_cast<unsigned>(n / size % 1000);
        if (count == 0) continue;
        // "a million", but "one million and five"
        add_word(out, count == 1 && n % size == 0 && out.empty() ? std::string("a")
                                                                 : english_below_thousand(count));
        add_word(out, name);
    }
    // A larger group already in `out` asks for the "and"; a rest of zero adds nothing, so 2000000
    // ends at "two million".
    add_word(out, english_below_thousand(static_cast<unsigned>(n % 1000), !out.empty()));
    return out;
}

std::string_view dollars_word(std::uint64_t n) {
    if (n == 1) return "dolar";
    if (n >= 2 && n <= 4) return "dolary";
    return "dolarů"_k;
}

// "jeden dolar", "sto jedna dolarů"; "one dollar", "a million dollars".
std::string dollars(std::uint64_t n, bool czech) {
    if (!czech) return english_words(n) + (n == 1 ? " dollar" : " dollars");
    // czech_number would give "jedna" for 1, which does not agree with "dolar"; a 1 at the end of
    // a larger number stays "jedna".
    return (n == 1 ? std::string("jeden") : czech_number(n)) + " " + std::string(dollars_word(n));
}

// A count and its noun in the form the count takes: "1 hodina", "3 hodiny", "24 hodin"; "1 hour".
std::string counted(std::string_view digits, std::uint64_t n, bool czech, std::string_view one,
                    std::string_view few, std::string_view many, std::string_view english_one,
                    std::string_view english_many) {
    // Only the noun is chosen by n; the digits go out as they were written, leading zeros
    // included.
    const std::string_view noun = !czech             ? (n == 1 ? english_one : english_many)
                                  : n == 1           ? one
                                  : n >= 2 && n <= 4 ? few
                                                     : many;
    return std::string(digits) + " " + std::string(noun);
}

// The caller must have checked is_capital: any other character would index outside the tables.
std::string_view letter_name(char capital, bool czech) {
    const auto at = static_cast<std::size_t>(capital - 'A');
    return czech ? kCzechLetters[at] : kEnglishLetters[at];
}

// An index at or past the end gives 0, and callers count on this when they look beyond the last
// character.
std::size_t digits_at(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    while (i + n < s.size() && is_digit(s[i + n])) ++n;
    return n;
}

std::uint64_t value(std::string_view digits) {
    std::uint64_t v = 0;
    // Skipping what is not a digit lets "1,000,000" from amount_at be read as 1000000.
    for (char c : digits)
        if (is_digit(c)) v = v * 10 + static_cast<unsigned>(c - '0');
    return v;
}

// The length of an amount at i: its digits, and in English its groups of three after commas
// ("1,000,000").
std::size_t amount_at(std::string_view s, std::size_t i, bool czech) {
    // In "1,000,000" the length grows from 1 to 5 to 9. A group counts only with exactly three
    // digits after its comma, so in "16,5,1" the amount is just "16".
    std::size_t n = digits_at(s, i);
    while (!czech && n > 0 && i + n + 4 <= s.size() && s[i + n] == ',' && digits_at(s, i + n + 1) == 3)
        n += 4;
    return n;
}

}  // namespace

std::string czech_number(std::uint64_t n) {
    if (n == 0) return std::string(kUnits[0]);
    if (n >= 1000000000000ULL) return std::to_string(n);
    std::string out;
    // No remainder is needed here, since n is below a thousand billion. For 2005000 this adds
    // nothing, the next two add "dva miliony" and "pět tisíc", and the last three digits add
    // nothing.
    add_group(out, static_cast<unsigned>(n / 1000000000), "miliarda", "miliardy", "miliard");
    add_group(out, static_cast<unsigned>(n / 1000000 % 1000), "milion", "miliony", "milionů"_k);
    add_group(out, static_cast<unsigned>(n / 1000 % 1000), "tisíc"_k, "tisíce"_k, "tisíc"_k);
    add_word(out, below_thousand(static_cast<unsigned>(n % 1000)));
    return out;
}

std::string english_number(std::uint64_t n) { return english_words(n); }

std::string spoken_forms(std::string_view kamenicky, bool czech) {
    const std::string_view s = kamenicky;
    std::string out;
    std::size_t initial_end = std::string_view::npos;  // where the last initial said ended
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '~') {
            ++i;
            continue;
        }
        // "$ 1000000" and "$101": the amount in words and the currency after it.
        if (c == '$') {
            // One space at most is skipped. Without digits there, the sign goes on to the later
            // rule for amounts in words.
            const std::size_t at = i + 1 < s.size() && s[i + 1] == ' ' ? i + 2 : i + 1;
            if (const std::size_t n = amount_at(s, at, czech); n > 0) {
                out += dollars(value(s.substr(at, n)), czech);
                i = at + n;
                continue;
            }
        }
        if (is_digit(c) && (i == 0 || !is_digit(s[i - 1]))) {
            // "101 $" and "200$".
            if (const std::size_t a = amount_at(s, i, czech);
                i + a < s.size() && (s[i + a] == '$' || s.substr(i + a, 2) == " $")) {
                out += dollars(value(s.substr(i, a)), czech);
                // Steps over the sign, or over the space and the sign: 4 characters for "200$", 5
                // for "101 $".
                i += a + (s[i + a] == '$' ? 1 : 2);
                continue;
            }
            // A number without a dollar sign keeps its digits; its value serves only to choose a
            // noun form and to check a date.
            const std::size_t n = digits_at(s, i);
            const std::string_view digits = s.substr(i, n);
            const std::uint64_t v = value(digits);
            const std::size_t after = i + n;
            const char next = after < s.size() ? s[after] : '\0';
            // "24h" and "99%": the unit as a word in its form.
            if (next == 'h' && (after + 1 == s.size() || !is_letter(s[after + 1]))) {
                // No letter follows the h here, so a number written against a longer word is left
                // as it is.
                out += counted(digits, v, czech, "hodina", "hodiny", "hodin", "hour", "hours");
                i = after + 1;
                continue;
            }
            if (next == '%') {
                out += counted(digits, v, czech, "procento", "procenta", "procent", "percent", "percent");
                i = after + 1;
                continue;
            }
            // A date, day.month.year: the day as an ordinal, the month by its name.
            const std::size_t m = czech && after + 1 < s.size() && next == '.' ? digits_at(s, after + 1) : 0;
            // Where the year would start, past both dots. In "16.5.1930" n is 2, m is 1 and y_at
            // is 5, which gives "16. května 1930".
            const std::size_t y_at = after + 1 + m + 1;
            const std::size_t y = m > 0 && y_at < s.size() && s[y_at - 1] == '.' ? digits_at(s, y_at) : 0;
            // The test of m also guards substr, which throws when its start lies past the end of
            // the text.
            const std::uint64_t month = m ? value(s.substr(after + 1, m)) : 0;
            // The month must be checked before it indexes kMonths. When any part fails, only the
            // first number is copied below, and the rest goes through the loop again.
            if (n <= 2 && m > 0 && m <= 2 && y == 4 && v >= 1 && v <= 31 && month >= 1 && month <= 12) {
                out += std::string(digits) + ". " + std::string(kMonths[month - 1]) + " " +
                       std::string(s.substr(y_at, 4));
                i = y_at + 4;
                continue;
            }
            out += digits;
            i = after;
            continue;
        }
        // "celý milion $": the currency after an amount in words.
        if (c == '$' && (i + 1 == s.size() || s[i + 1] == ' ' || s[i + 1] == '.') && i >= 2 &&
            s[i - 1] == ' ' && is_letter(s[i - 2])) {
            // The amount is in words, so there is no value to choose a form by and the plural is
            // fixed.
            out += czech ? "dolarů"_k : "dollars";
            ++i;
            continue;
        }
        // An initial ("B.Oil", "T.K."): the letter's name, as a spoken abbreviation is read; the dot
        // after the last one ends a sentence only where one ends.
        if (is_capital(c) && (i == 0 || !is_letter(s[i - 1])) && i + 1 < s.size() && s[i + 1] == '.') {
            const bool letter_next = i + 2 < s.size() && is_letter(s[i + 2]);
            // A lone capital with a dot counts only when a letter follows at once or an initial
            // ended right here. In "T.K." the T passes by the first test and the K by the second;
            // the A of "plan A." passes neither and is copied.
            if (letter_next || initial_end == i) {
                out += letter_name(c, czech);
                i += 2;
                initial_end = i;
                const char after = i < s.size() ? s[i] : '\0';
                const bool goes_on = after == ',' || after == ':' || after == ';' ||
                                     (after == ' ' && i + 1 < s.size() && is_small(s[i + 1]));
                // "B.Oil" gives "bé Oil". After the last initial the dot is dropped before a
                // comma, colon, semicolon or small letter, and kept otherwise: "T.K." at the end
                // gives "té ká."
                if (letter_next) out += ' ';
                else if (!goes_on) out += '.';
                continue;
            }
        }
        // "(Ano / Ne)", "(A/N)": two words, not a slash read out.
        if (c == '/') {
            // The left side is looked up in the output, so that its trailing spaces can be cut off
            // before the comma is added; the index then jumps over the spaces on the right.
            std::size_t before = out.size();
            while (before > 0 && out[before - 1] == ' ') --before;
            std::size_t next = i + 1;
            while (next < s.size() && s[next] == ' ') ++next;
            // Spaced alike on both sides: "/Z" in a list of switches is no pause.
            const bool even = (before == out.size()) == (next == i + 1);
            // Letters are needed on both sides, so "1/2" keeps its slash.
            if (even && before > 0 && is_letter(out[before - 1]) && next < s.size() && is_letter(s[next])) {
                out.resize(before);
                out += ", ";
                i = next;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

void append_line(std::string& text, std::string_view line) {
    // "slo-" and "vo" on the next line make "slovo".
    const bool broken = text.size() >= 2 && text.back() == '-' && is_letter(text[text.size() - 2]) &&
                        !line.empty() && is_small(line.front());
    // The hyphen goes and no space comes in its place. Otherwise a space is added only between two
    // texts that are not empty, so an empty line changes nothing.
    if (broken) text.pop_back();
    else if (!text.empty() && !line.empty()) text += ' ';
    text += line;
}

}  // namespace platform
