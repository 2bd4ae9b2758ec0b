// The language the programs speak: Czech, their own, or one of the catalogues compiled in from po/.
// A catalogue maps each Czech text, as the game holds it (Kamenický bytes), to its translation;
// a text the catalogue lacks is shown as it is.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct CatalogueEntry {
    std::string_view context;  // empty, or the msgctxt of a text that reads apart in two places
    std::string_view czech, translation;
    constexpr bool operator<(const CatalogueEntry& o) const {
        return context != o.context ? context < o.context : czech < o.czech;
    }
};

// A counted text: its forms for the numbers the language's plural rule tells apart.
inline constexpr std::size_t kMaxPluralForms = 6;
struct CountedEntry {
    std::string_view czech;  // the Czech form for one
    std::array<std::string_view, kMaxPluralForms> forms;
    constexpr bool operator<(const CountedEntry& o) const { return czech < o.czech; }
};

struct Catalogue {
    std::string_view code;                    // the language's code: "en"
    std::string_view voice;                   // the speech synthesizer's voice for it
    std::span<const CatalogueEntry> entries;  // sorted by context, then the Czech text
    std::span<const CountedEntry> counted;    // sorted by the Czech form for one
    int (*plural)(unsigned long n);           // the catalogue's Plural-Forms: the form for n
    std::size_t plural_forms;                 // how many forms it has
};

// Every catalogue the build compiled in (generated from po/*.po).
std::span<const Catalogue> catalogues();

inline constexpr std::string_view kCzech = "cs";

// Chooses the language by its code; false (and nothing changed) for a code without a catalogue.
bool set_language(std::string_view code);
std::string_view language();      // "cs" or a catalogue's code
std::string_view speech_voice();  // the voice for the language

// The language the environment asks for: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set names it; Czech unless that one starts with a catalogue's code.
std::string language_from_environment();

// The text in the chosen language: the translation, or the text itself in Czech or when the catalogue
// has none.
std::string_view tr(std::string_view kamenicky);
// The same where one Czech text reads apart in two places: the translation given for that context.
std::string_view tr_in(std::string_view context, std::string_view kamenicky);

// The form of a counted word for n: in Czech "krok" for 1, "kroky" for 2 to 4, "kroků" for the rest;
// in a catalogue the form its plural rule picks.
std::string_view counted(long n, std::string_view one, std::string_view few, std::string_view many);

}  // namespace platform
