// The names a window run's printer gives its printouts in the game's folder, in the game's language.
#pragma once

#include <string>

namespace platform {

// trasa-YYYYMMDD-HHMMSS.pdf (route-... in English), local time; attempt n > 0 adds -(n+1), for a
// name already taken.
std::string printout_pdf_name(int attempt);
// The text page every printout is appended to where no PDF can be drawn: trasa.prn (route.prn).
std::string printout_text_name();

}  // namespace platform
