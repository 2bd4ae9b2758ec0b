// The language module: the catalogues' lookup, the choice by code, by --lang and by the locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "languages.h"
#include "platform/kamenicky.h"
#include "platform/startup/options.h"

namespace {

using namespace platform::literals;

// Chooses a language for one test and Czech again after it.
class Language : public ::testing::Test {
protected:
    ~Language() override { platform::set_language(platform::kCzech); }
};

TEST_F(Language, CzechShowsItsOwnTextsAndACatalogueItsTranslations) {
    const std::string_view text = "Nacházíš se v Korvelu."_k;
    EXPECT_EQ(platform::tr(text).data(), text.data());  // the very bytes, not a copy
    ASSERT_TRUE(platform::set_language("en"));
    EXPECT_EQ(platform::language(), "en");
    EXPECT_EQ(platform::speech_voice(), "en");
    EXPECT_EQ(platform::tr(text), "You are in Korvel.");
    // A text the catalogue lacks, a number drawn, is shown as it is.
    EXPECT_EQ(platform::tr("16,5,1"), "16,5,1");
    EXPECT_EQ(platform::tr(""), "");
}

TEST_F(Language, AnUnknownCodeChangesNothing) {
    ASSERT_TRUE(platform::set_language("en"));
    EXPECT_FALSE(platform::set_language("fr"));
    EXPECT_FALSE(platform::set_language(""));
    EXPECT_EQ(platform::language(), "en");
    ASSERT_TRUE(platform::set_language("cs"));
    EXPECT_EQ(platform::speech_voice(), "cs");
}

// The lookup is a binary search: every catalogue sorted by the Czech text, each text once, and every
// translation given.
TEST_F(Language, EveryCatalogueIsSortedWithEachTextOnce) {
    for (const platform::Catalogue& c : platform::catalogues()) {
        EXPECT_TRUE(std::is_sorted(c.entries.begin(), c.entries.end())) << c.code;
        const auto same = [](const auto& a, const auto& b) {
            return a.context == b.context && a.czech == b.czech;
        };
        EXPECT_EQ(std::adjacent_find(c.entries.begin(), c.entries.end(), same), c.entries.end()) << c.code;
        for (const platform::CatalogueEntry& e : c.entries)
            EXPECT_FALSE(e.translation.empty()) << platform::kamenicky_to_utf8(e.czech);
    }
}

// A translation is never itself a Czech text of the catalogue: drawn, it would be translated again.
TEST_F(Language, NoTranslationIsAnotherCzechText) {
    for (const platform::Catalogue& c : platform::catalogues())
        for (const platform::CatalogueEntry& e : c.entries) {
            const auto it = std::lower_bound(c.entries.begin(), c.entries.end(),
                                             platform::CatalogueEntry{{}, e.translation, {}});
            const bool another = it != c.entries.end() && it->context.empty() && it->czech == e.translation &&
                                 it->czech != e.czech;
            EXPECT_FALSE(another) << platform::kamenicky_to_utf8(e.translation);
        }
}

// A counted word takes the form the language's plural rule gives the number: Czech tells 1, 2 to 4
// and the rest apart, English one from the rest; a word a catalogue lacks keeps its Czech forms.
TEST_F(Language, ACountedWordTakesTheFormOfItsNumber) {
    struct Case {
        long n;
        const char* czech;
        const char* english;
    };
    const std::string_view one = "krok"_k, few = "kroky"_k, many = "kroků"_k;
    for (const Case& c : {Case{0, "kroků", "steps"}, Case{1, "krok", "step"}, Case{2, "kroky", "steps"},
                          Case{4, "kroky", "steps"}, Case{5, "kroků", "steps"}, Case{21, "kroků", "steps"},
                          Case{-1, "krok", "step"}, Case{-3, "kroky", "steps"}}) {
        ASSERT_TRUE(platform::set_language("cs"));
        EXPECT_EQ(platform::kamenicky_to_utf8(platform::counted(c.n, one, few, many)), c.czech) << c.n;
        ASSERT_TRUE(platform::set_language("en"));
        EXPECT_EQ(platform::counted(c.n, one, few, many), c.english) << c.n;
    }
    EXPECT_EQ(platform::counted(3, "a"_k, "b"_k, "c"_k), "b");
}

// One Czech text that reads apart in two places has a translation for each: the context's, and the
// plain one elsewhere; a context the catalogue lacks shows the Czech.
TEST_F(Language, AContextGivesATextItsOwnTranslation) {
    const std::string_view text = "na Tallowick."_k;
    ASSERT_TRUE(platform::set_language("en"));
    EXPECT_EQ(platform::tr(text), "to Tallowick.");
    EXPECT_EQ(platform::tr_in("the car sets off", text), "for Tallowick.");
    EXPECT_EQ(platform::tr_in("nowhere", text), text);
    ASSERT_TRUE(platform::set_language("cs"));
    EXPECT_EQ(platform::tr_in("the car sets off", text), text);
}

TEST(LanguageOption, TakesTheCodesOfCzechAndTheCatalogues) {
    struct Case {
        const char* arg;
        const char* lang;  // nullptr: refused
    };
    for (const Case& c : {Case{"--lang=cs", "cs"}, Case{"--lang=en", "en"}, Case{"--lang=fr", nullptr},
                          Case{"--lang=", nullptr}, Case{"--lang", nullptr}, Case{"--lang=EN", nullptr}}) {
        const auto parsed = platform::parse_command_line({c.arg});
        if (!c.lang) {
            EXPECT_EQ(parsed.action, platform::ParsedCommandLine::Action::error) << c.arg;
            EXPECT_EQ(parsed.error, "--lang needs one of cs, en") << c.arg;
            continue;
        }
        ASSERT_EQ(parsed.action, platform::ParsedCommandLine::Action::run) << c.arg;
        EXPECT_EQ(parsed.options.lang, c.lang);
    }
    EXPECT_FALSE(platform::parse_command_line({}).options.lang);
}

}  // namespace
