// The fixed layout of the play screen, the date panel and the position box.
#pragma once

#include "platform/machine.h"
#include "screen/layout.h"

namespace screen {

void main_screen(platform::Machine& m, int panel_colour, int button_colour);
// Leaves the text style at the small font, size 5.
void date_panel(platform::Machine& m, int panel_colour);
void position_box(platform::Machine& m, int x, int y, int z, int colour);
// A button of the layout, released or pressed (without its captions).
void draw_button(platform::Graphics& g, const ButtonLayout& b, int button_colour, bool pressed);
// Writes again the captions that a button drawn again over the rectangle cuts into with its ring;
// the text style, justification and colour are left as they were.
void redraw_captions_under(platform::Graphics& g, const Rect& r);

}  // namespace screen
