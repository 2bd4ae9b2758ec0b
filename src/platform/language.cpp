/*
 * Keeps the chosen language as one pointer shared by the whole program, null for Czech, and
 * translates texts through it. set_language finds a catalogue and sets the pointer; tr then looks
 * texts up in that catalogue. language_from_environment only names a code, which takes effect once
 * it is passed to set_language.
 */
#include "platform/language.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

const Catalogue* g_catalogue = nullptr;  // nullptr: Czech

const Catalogue* find_catalogue(std::string_view code) {
    for (const Catalogue& c : catalogues())
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

bool set_language(std::string_view code) {
    if (code == kCzech) {
        g_catalogue = nullptr;
        return true;
    }
    const Catalogue* c = find_catalogue(code);
    if (!c) return false;
    g_catalogue = c;
    return true;
}

std::string_view language() { return g_catalogue ? g_catalogue->code : kCzech; }

std::string_view speech_voice() { return g_catalogue ? g_catalogue->voice : kCzech; }

std::string language_from_environment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // LANGUAGE may list several ("en_GB:cs"); the first is the one asked for.
        const std::string_view v(value);
        for (const Catalogue& c : catalogues())
            if (v.substr(0, c.code.size()) == c.code) return std::string(c.code);
        // A variable that is set but matches no catalogue ends the search, so the later ones are
        // not consulted.
        return std::string(kCzech);
    }
    return std::string(kCzech);
}

std::string_view tr(std::string_view kamenicky) {
    if (!g_catalogue) return kamenicky;
    const auto& e = g_catalogue->entries;
    // lower_bound gives the first entry not less than the text, so equality must still be checked.
    const auto it = std::lower_bound(e.begin(), e.end(), CatalogueEntry{kamenicky, {}});
    return it != e.end() && it->czech == kamenicky ? it->translation : kamenicky;
}

}  // namespace platform
