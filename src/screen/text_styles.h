// The text styles the game writes in, and a short way to write a text in a colour at a point.
#pragma once

#include <string_view>

#include "platform/drawing/fonts.h"
#include "platform/drawing/graphics.h"

namespace screen {

inline void use_script(platform::Graphics& g) { g.set_text_style(platform::kScriptFont, 0, 0); }
inline void use_small(platform::Graphics& g) { g.set_text_style(platform::kSmallFont, 0, 4); }
inline void use_small5(platform::Graphics& g) { g.set_text_style(platform::kSmallFont, 0, 5); }
inline void use_medium(platform::Graphics& g) { g.set_text_style(platform::kSmallFont, 0, 6); }
inline void use_default(platform::Graphics& g) { g.set_text_style(platform::kDefaultFont, 0, 0); }
inline void centre_text(platform::Graphics& g) {
    g.set_text_justify(platform::HJustify::centre, platform::VJustify::centre);
}

inline void say(platform::Graphics& g, int x, int y, int colour, std::string_view kam) {
    g.set_colour(colour);
    g.out_text_xy(x, y, kam);
}

}  // namespace screen
