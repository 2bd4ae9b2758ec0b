// The fixed layout of the play screen, the date panel and the position box.
#pragma once

#include "platform/machine/machine.h"
#include "screen/layout.h"

namespace screen {

void main_screen(platform::Machine& m, int panel_colour, int button_colour);
// Leaves the text style at the small font, size 5.
void date_panel(platform::Machine& m, int panel_colour);
void position_box(platform::Machine& m, int x, int y, int z, int colour);
// A button of the layout, released or pressed (without its captions).
void draw_button(platform::Graphics& g, const ButtonLayout& b, int button_colour, bool pressed);
// A button drawn again during play, pressed or released: its ring cuts into the captions near it, so
// those are written again after it; the text style, justification and colour are left as they were.
void redraw_button(platform::Graphics& g, const ButtonLayout& b, int button_colour, bool pressed);

}  // namespace screen
