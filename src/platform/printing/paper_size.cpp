#include "platform/printing/paper_size.h"

#if __has_include(<langinfo.h>)  // not on Windows, where the paper is told by the name
#include <langinfo.h>
#endif
#include <locale.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// The territories whose locales the system's locale data gives Letter paper (8.5 x 11 in).
constexpr std::array<std::string_view, 14> kLetterTerritories = {"BO", "CA", "CL", "CO", "CR", "GT", "MX",
                                                                 "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// The locale the environment names for the paper, as the C library picks it.
std::string paper_locale_name() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* v = std::getenv(variable); v && *v) return v;
    return {};
}

}  // namespace

PaperSize paper_of_locale_name(const std::string& name) {
    // language[_TERRITORY][.codeset][@modifier]
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return kA4;
    const std::size_t end = name.find_first_of(".@", underscore);
    const std::string_view territory = std::string_view(name).substr(
        underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    for (std::string_view letter : kLetterTerritories)
        if (territory == letter) return kLetter;
    return kA4;
}

PaperSize locale_paper() {
    const std::string name = paper_locale_name();
#ifdef __GLIBC__
    if (!name.empty()) {
        if (const locale_t loc = ::newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(nullptr))) {
            // The C library gives the height in millimetres as a number in the first bytes of the
            // pointer's place, as its own locale program reads it.
            const char* answer = ::nl_langinfo_l(_NL_PAPER_HEIGHT, loc);
            unsigned int height = 0;
            std::memcpy(&height, static_cast<const void*>(&answer), sizeof height);
            ::freelocale(loc);
            return height == 279 ? kLetter : kA4;
        }
    }
#endif
    return paper_of_locale_name(name);
}

}  // namespace platform
