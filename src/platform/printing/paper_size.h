// The sheet a PDF printout is drawn on: the paper of the player's locale (LC_PAPER), Letter where that
// is Letter (the Americas' and the Philippines' locales), A4 everywhere else.
#pragma once

#include <string>

namespace platform {

struct PaperSize {
    double width = 0, height = 0;  // in points
    const char* name = "";
};

inline constexpr PaperSize kA4{595.276, 841.890, "A4"};
inline constexpr PaperSize kLetter{612.0, 792.0, "Letter"};

// The paper of a locale name such as "en_US.UTF-8" by its territory, as the system's locale data
// gives it; A4 for a name without one (C, POSIX) or an empty one.
PaperSize paper_of_locale_name(const std::string& name);
// The paper of the environment's locale (LC_ALL, else LC_PAPER, else LANG): asked of the system where
// that locale is installed, else told by its name.
PaperSize locale_paper();

}  // namespace platform
