// The spoken forms of shown texts: what a listener expects to hear for money, dates, initials, the
// tilde and words broken at a line's end.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/kamenicky.h"
#include "platform/speech/spoken_forms.h"

namespace {

// Tables stay readable as UTF-8 while spoken_forms gets its text in the Kamenický encoding, so the
// input is converted on the way in and the result on the way out. Czech rules apply unless the
// caller passes false.
std::string spoken(const char* utf8, bool czech = true) {
    return platform::kamenicky_to_utf8(platform::spoken_forms(platform::utf8_to_kamenicky(utf8), czech));
}

}  // namespace

// Rows whose two columns are equal matter as much as the others: they pin texts a rule must leave
// alone, such as "24hodin" beside "24h", or "1/2" and "/MONO" beside "(A/N)", whose slash becomes
// a comma.
TEST(SpokenForms, SayTextsAsAListenerExpects) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // Money is said wholly in words, but hours and percentages keep their digits and only the unit
    // is spelled out, in the form its count needs: "1 hodina", "3 hodiny", "24 hodin". Thousands
    // follow the whole count before them: 1234567 splits into a million, 234 thousand and 567, and
    // 234 takes "tisíc" although 4 alone would take "tisíce".
    const Case cases[] = {
        {"$ 1000000", "milion dolarů"},
        {"na kompromitující dokumenty za 101 $.", "na kompromitující dokumenty za sto jedna dolarů."},
        {"Máš 2 $", "Máš dva dolary"},
        {"Máš 1 $", "Máš jeden dolar"},
        {"$ 2500", "dva tisíce pět set dolarů"},
        {"$ 1234567", "milion dvě stě třicet čtyři tisíc pět set šedesát sedm dolarů"},
        {"Získal jsi celý milion $.", "Získal jsi celý milion dolarů."},
        {"Uterý 21.12.1993", "Uterý 21. prosince 1993"},
        {"sekretářky B.Oil je", "sekretářky bé Oil je"},
        // initials by their letters' names: "K" alone would be read as the preposition
        {"Sídlo T.K., pyšně", "Sídlo té ká, pyšně"},
        {"Bravo, T.K. je mrtev !", "Bravo, té ká je mrtev !"},
        {"T.K.:", "té ká:"},
        {"Zabil jsi T.K.", "Zabil jsi té ká."},
        {"v rodinném sídle B.", "v rodinném sídle B."},  // a letter at a sentence's end stays
        {"do el. zámku", "do el. zámku"},
        {"~~~ Quillmoth ~~~", " Quillmoth "},
        {"16,5,1", "16,5,1"},
        {"24h denně...", "24 hodin denně..."},
        {"1h", "1 hodina"},
        {"3h,", "3 hodiny,"},
        {"24hodin", "24hodin"},
        {"(nebezpečí infarktu je u něj až 99%).", "(nebezpečí infarktu je u něj až 99 procent)."},
        {"2%", "2 procenta"},
        {"Playboye za 200$", "Playboye za dvě stě dolarů"},
        {"(Ano / Ne)", "(Ano, Ne)"},
        {"Chceš vzít odpadky ? (A/N)", "Chceš vzít odpadky ? (A, N)"},
        {"1/2", "1/2"},
        {"/MONO /Z /MZ", "/MONO /Z /MZ"},
    };
    // The left side is a std::string, so the comparison is by content and not by pointer. A
    // failing row prints its shown text and the remaining rows still run.
    for (const Case& c : cases) EXPECT_EQ(spoken(c.shown), c.said) << c.shown;
}

TEST(SpokenForms, EnglishSaysMoneyInWordsAndInitialsByName) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // Commas count as thousands separators in "$1,000,000", while "16,5,1" stays a plain list.
    // "And" goes before a last part below one hundred: 1005 gives "one thousand and five", 101
    // "one hundred and one". An exact million is "a million", but 1000101 starts with "one
    // million". The date stays in digits here, unlike in Czech.
    const Case cases[] = {
        {"for 101 $.", "for one hundred and one dollars."},
        {"You have 1000000 $.", "You have a million dollars."},
        {"$ 1", "one dollar"},
        {"$1,000,000", "a million dollars"},
        {"$2,500", "two thousand five hundred dollars"},
        {"1000101 $", "one million one hundred and one dollars"},
        {"1005 $", "one thousand and five dollars"},
        {"Matches for   1$", "Matches for   one dollar"},
        {"42 $", "forty-two dollars"},
        {"You got a whole million $.", "You got a whole million dollars."},
        {"Seat of T.K., proudly", "Seat of tee kay, proudly"},
        {"open 24h a day", "open 24 hours a day"},
        {"up to 99%", "up to 99 percent"},
        {"(A = yes / N = no)", "(A = yes, N = no)"},
        {"16,5,1", "16,5,1"},
        {"21.12.1993", "21.12.1993"},
    };
    for (const Case& c : cases) EXPECT_EQ(spoken(c.shown, false), c.said) << c.shown;
}

TEST(SpokenForms, LinesJoinAndAHyphenatedWordIsWhole) {
    struct Case {
        const char* before;
        const char* line;
        const char* joined;
    };
    // An empty text gets no leading space; otherwise one space separates the lines. A hyphen at
    // the end is dropped, and the halves joined, when a small letter follows: "obyvatel-" and
    // "stva." give "obyvatelstva.". Before a capital or a digit the hyphen stays and a space is
    // added.
    const Case cases[] = {
        {"", "Nacházíš", "Nacházíš"},
        {"Nacházíš se", "v Korvelu.", "Nacházíš se v Korvelu."},
        {"obyvatel-", "stva.", "obyvatelstva."},
        {"Agent fy. Mc-", "Donalds", "Agent fy. Mc- Donalds"},  // a capital starts a word of its own
        {"100-TOK-", "190", "100-TOK- 190"},
    };
    for (const Case& c : cases) {
        // append_line extends its first argument in place, so each row starts from a fresh string.
        // Both pieces are converted first, because the joined text is decoded as one Kamenický
        // string.
        std::string text = platform::utf8_to_kamenicky(c.before);
        platform::append_line(text, platform::utf8_to_kamenicky(c.line));
        EXPECT_EQ(platform::kamenicky_to_utf8(text), c.joined) << c.before;
    }
}

// Numbers said in Czech, written out by hand: every unit, teen, ten, hundred and thousand, and the
// forms a count puts its noun in.
TEST(SpokenForms, NumbersAreSaidInCzech) {
    struct Case {
        // Wide enough for the row of three thousand million, which a signed 32-bit integer cannot
        // hold.
        std::uint64_t n;
        const char* said;
    };
    // A single thousand, million or milliard is said without "jedna": 1000700 is "milion sedm
    // set". Counts of 2 to 4 take "tisíce" and "miliony", from 5 on "tisíc" and "milionů", and
    // 21000 also takes "tisíc" despite ending in one.
    const Case cases[] = {
        {0, "nula"},
        {1, "jedna"},
        {2, "dva"},
        {3, "tři"},
        {4, "čtyři"},
        {5, "pět"},
        {6, "šest"},
        {7, "sedm"},
        {8, "osm"},
        {9, "devět"},
        {10, "deset"},
        {11, "jedenáct"},
        {12, "dvanáct"},
        {13, "třináct"},
        {14, "čtrnáct"},
        {15, "patnáct"},
        {16, "šestnáct"},
        {17, "sedmnáct"},
        {18, "osmnáct"},
        {19, "devatenáct"},
        {20, "dvacet"},
        {30, "třicet"},
        {40, "čtyřicet"},
        {50, "padesát"},
        {60, "šedesát"},
        {70, "sedmdesát"},
        {80, "osmdesát"},
        {90, "devadesát"},
        {21, "dvacet jedna"},
        {99, "devadesát devět"},
        {100, "sto"},
        {200, "dvě stě"},
        {300, "tři sta"},
        {400, "čtyři sta"},
        {500, "pět set"},
        {600, "šest set"},
        {700, "sedm set"},
        {800, "osm set"},
        {900, "devět set"},
        {101, "sto jedna"},
        {119, "sto devatenáct"},
        {999, "devět set devadesát devět"},
        {1000, "tisíc"},
        {2000, "dva tisíce"},
        {3000, "tři tisíce"},
        {4000, "čtyři tisíce"},
        {5000, "pět tisíc"},
        {6000, "šest tisíc"},
        {7000, "sedm tisíc"},
        {8000, "osm tisíc"},
        {9000, "devět tisíc"},
        {1001, "tisíc jedna"},
        {10000, "deset tisíc"},
        {11000, "jedenáct tisíc"},
        {21000, "dvacet jedna tisíc"},
        {100000, "sto tisíc"},
        {700000, "sedm set tisíc"},
        {999999, "devět set devadesát devět tisíc devět set devadesát devět"},
        {1000000, "milion"},
        {2000000, "dva miliony"},
        {4000000, "čtyři miliony"},
        {5000000, "pět milionů"},
        {1000700, "milion sedm set"},
        {1000000000, "miliarda"},
        {3000000000, "tři miliardy"},
    };
    // czech_number is called directly, without the text rules, and its result is still in
    // Kamenický.
    for (const Case& c : cases)
        EXPECT_EQ(platform::kamenicky_to_utf8(platform::czech_number(c.n)), c.said) << c.n;
}

// An amount of dollars, before or after its sign, as the inventory and the dialogs show it.
TEST(SpokenForms, AmountsTakeTheDollarFormTheirCountAsks) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // One takes "dolar", 2 to 4 "dolary", and the rest, zero included, "dolarů". Before the noun a
    // lone 1 becomes "jeden", where the bare number is "jedna".
    const Case cases[] = {
        {"$ 0", "nula dolarů"},
        {"$ 1", "jeden dolar"},
        {"$ 2", "dva dolary"},
        {"$ 3", "tři dolary"},
        {"$ 4", "čtyři dolary"},
        {"$ 5", "pět dolarů"},
        {"$ 11", "jedenáct dolarů"},
        {"$ 100", "sto dolarů"},
        {"$ 700", "sedm set dolarů"},
        {"$ 1000", "tisíc dolarů"},
        {"200 $", "dvě stě dolarů"},
        {"1 $", "jeden dolar"},
        {"4 $", "čtyři dolary"},
        {"$ 999999", "devět set devadesát devět tisíc devět set devadesát devět dolarů"},
    };
    for (const Case& c : cases) EXPECT_EQ(spoken(c.shown), c.said) << c.shown;
}
