/*
 * Keeps the chosen language in one file-wide pointer and looks texts up through it. Until
 * set_language points it at a catalogue, lookups hand back the Czech they were given.
 * language_from_environment only names a code; it takes effect once passed to set_language.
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
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        // LANGUAGE may list several ("en_GB:cs"); the first is the one asked for.
        const std::string_view v(value);
        for (const Catalogue& c : catalogues())
            if (v.substr(0, c.code.size()) == c.code) return std::string(c.code);
        // The first non-empty variable decides alone: a LANGUAGE matching no catalogue gives Czech
        // even if LANG would match.
        return std::string(kCzech);
    }
    return std::string(kCzech);
}

std::string_view tr_in(std::string_view context, std::string_view kamenicky) {
    if (!g_catalogue) return kamenicky;
    const auto& e = g_catalogue->entries;
    // Binary search, so the entries must keep the order of operator<. It yields the first entry
    // not less than the key, hence the equality test below.
    const auto it = std::lower_bound(e.begin(), e.end(), CatalogueEntry{context, kamenicky, {}});
    // On a miss the result views the caller's own bytes and lives no longer than they do.
    return it != e.end() && it->context == context && it->czech == kamenicky ? it->translation : kamenicky;
}

std::string_view tr(std::string_view kamenicky) { return tr_in({}, kamenicky); }

std::string_view counted(long n, std::string_view one, std::string_view few, std::string_view many) {
    // Negating as unsigned keeps even the lowest long defined; -3 counts as 3 and takes `few`.
    const unsigned long count = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const std::string_view czech = count == 1 ? one : count >= 2 && count <= 4 ? few : many;
    if (!g_catalogue) return czech;
    const auto& c = g_catalogue->counted;
    // `one` alone is the key.
    const auto it = std::lower_bound(c.begin(), c.end(), CountedEntry{one, {}});
    if (it == c.end() || it->czech != one) return czech;
    const auto form = static_cast<std::size_t>(g_catalogue->plural(count));
    // A form outside the catalogue's range falls back to Czech.
    return form < g_catalogue->plural_forms ? it->forms[form] : czech;
}

}  // namespace platform
