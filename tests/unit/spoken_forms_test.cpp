// The spoken forms of shown texts: what a listener expects to hear for money, dates, initials, the
// tilde and words broken at a line's end.
#include <gtest/gtest.h>

#include "platform/kamenicky.h"
#include "platform/speech/spoken_forms.h"

namespace {

// Rows are written and compared in UTF-8, while the rewriting itself runs on Kamenický text, so
// each string is converted on the way in and again on the way out.
std::string spoken(const char* utf8) {
    return platform::kamenicky_to_utf8(platform::spoken_forms(platform::utf8_to_kamenicky(utf8)));
}

}  // namespace

TEST(SpokenForms, SayTextsAsAListenerExpects) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // The dollar sign may stand before or after the amount, and the noun follows the number: 1
    // dolar, 2 dolary, 101 dolarů. In a date only the month becomes a word. The last two rows must
    // come back unchanged, so commas and digits alone do not trigger a rewrite.
    const Case cases[] = {
        {"$ 1000000", "milion dolarů"},
        {"na kompromitující dokumenty za 101 $.", "na kompromitující dokumenty za sto jedna dolarů."},
        {"Máš 2 $", "Máš dva dolary"},
        {"Máš 1 $", "Máš jeden dolar"},
        {"$ 2500", "dva tisíce pět set dolarů"},
        {"$ 1234567", "milion dvě stě třicet čtyři tisíc pět set šedesát sedm dolarů"},
        {"Získal jsi celý milion $.", "Získal jsi celý milion dolarů."},
        {"Uterý 21.12.1993", "Uterý 21. prosince 1993"},
        {"sekretářky B.Oil je", "sekretářky B Oil je"},
        {"~~~ Quillmoth ~~~", " Quillmoth "},
        {"16,5,1", "16,5,1"},
        {"24h denně...", "24h denně..."},
    };
    for (const Case& c : cases) EXPECT_EQ(spoken(c.shown), c.said) << c.shown;
}

TEST(SpokenForms, LinesJoinAndAHyphenatedWordIsWhole) {
    struct Case {
        const char* before;
        const char* line;
        const char* joined;
    };
    // An empty text takes the line with no leading space. A trailing hyphen vanishes only before
    // the lowercase continuation; before a capital or a digit it stays and a space follows.
    const Case cases[] = {
        {"", "Nacházíš", "Nacházíš"},
        {"Nacházíš se", "v Korvelu.", "Nacházíš se v Korvelu."},
        {"obyvatel-", "stva.", "obyvatelstva."},
        {"Agent fy. Mc-", "Donalds", "Agent fy. Mc- Donalds"},  // a capital starts a word of its own
        {"100-TOK-", "190", "100-TOK- 190"},
    };
    for (const Case& c : cases) {
        std::string text = platform::utf8_to_kamenicky(c.before);
        // Extends text in place, so the result is read from the first argument.
        platform::append_line(text, platform::utf8_to_kamenicky(c.line));
        EXPECT_EQ(platform::kamenicky_to_utf8(text), c.joined) << c.before;
    }
}
