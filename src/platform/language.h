// The language the programs speak: Czech, their own, or one of the catalogues compiled in from po/.
// A catalogue maps each Czech text, as the game holds it (Kamenický bytes), to its translation;
// a text the catalogue lacks is shown as it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct CatalogueEntry {
    std::string_view czech, translation;
    constexpr bool operator<(const CatalogueEntry& o) const { return czech < o.czech; }
};

struct Catalogue {
    std::string_view code;                    // the language's code: "en"
    std::string_view voice;                   // the speech synthesizer's voice for it
    std::span<const CatalogueEntry> entries;  // sorted by the Czech text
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

}  // namespace platform
