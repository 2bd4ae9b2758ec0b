#include "platform/printing/printout_name.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/language.h"

namespace platform {

std::string printout_pdf_name(int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, language() == kCzech ? "trasa-%Y%m%d-%H%M%S" : "route-%Y%m%d-%H%M%S",
                  &local);
    if (attempt > 0) {
        const std::size_t n = std::strlen(name);
        std::snprintf(name + n, sizeof name - n, "-%d", attempt + 1);
    }
    return std::string(name) + ".pdf";
}

std::string printout_text_name() { return language() == kCzech ? "trasa.prn" : "route.prn"; }

}  // namespace platform
