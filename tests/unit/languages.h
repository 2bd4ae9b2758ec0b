// The languages the programs speak, for the tests that check every text in each of them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/language.h"

inline std::vector<std::string_view> every_language() {
    std::vector<std::string_view> out{platform::kCzech};
    for (const platform::Catalogue& c : platform::catalogues()) out.push_back(c.code);
    return out;
}

// A text as the language shows it; the language chosen before is chosen again.
inline std::string_view shown_in(std::string_view language, std::string_view kamenicky) {
    const std::string_view before = platform::language();
    platform::set_language(language);
    const std::string_view shown = platform::tr(kamenicky);
    platform::set_language(before);
    return shown;
}
