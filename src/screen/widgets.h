// The four framed elements every screen is built from: the panel (a rounded frame with a raised white
// ridge), the bevelled box, and the rounded text and key buttons whose first or second letter can be
// coloured apart to mark their key. A pressed button is the same widget drawn with other colours.
#pragma once

#include <string_view>

#include "platform/drawing/graphics.h"
#include "screen/layout.h"

namespace screen {

void panel(platform::Graphics& g, int x1, int y1, int x2, int y2, int fill);
inline void panel(platform::Graphics& g, const Rect& r, int fill) { panel(g, r.x1, r.y1, r.x2, r.y2, fill); }
void bevelled_box(platform::Graphics& g, int x1, int y1, int x2, int y2, int colour);

struct ButtonColours {
    int fill;
    int first_letter;
    int second_letter;
    int text;
};

void text_button(platform::Graphics& g, int x1, int y1, int x2, int y2, const ButtonColours& colours,
                 int size, int font, int first_shift, int second_shift, std::string_view kamenicky);
void key_button(platform::Graphics& g, int x1, int y1, int x2, int y2, const ButtonColours& colours,
                std::string_view kamenicky);

}  // namespace screen
