/*
 * Draws rounded panels, bevelled boxes and captioned buttons straight onto the graphics surface.
 * The rounded shapes share one outline routine: rings at growing offsets make the frame, insets
 * fill towards a middle bar. Buttons draw their shape first, then set the justification and style
 * that the caption code relies on. Nothing is kept between calls, but colour, fill, style and
 * justification stay as last set, so a caller that needs the old ones must restore them.
 */
#include "screen/widgets.h"

#include <cctype>
#include <string>

#include "platform/drawing/fonts.h"
#include "platform/language.h"
#include "screen/text_styles.h"

namespace screen {

namespace {

// One pass of a rounded outline: the four edges moved by d (top), e (bottom), f (left), g (right) and
// the four quarter circles of the given radius.
void rounded_outline(platform::Graphics& gr, int x1, int y1, int x2, int y2, int d, int e, int f, int g,
                     int radius) {
    gr.line(x1, y1 + d, x2, y1 + d);
    gr.line(x1, y2 + e, x2, y2 + e);
    // The corner centres lie on x1 and x2, so the sides stand 10 pixels outside them, while top
    // and bottom lie on y1 and y2.
    gr.line(x1 - 10 + f, y1 + 10, x1 - 10 + f, y2 - 10);
    gr.line(x2 + 10 + g, y1 + 10, x2 + 10 + g, y2 - 10);
    gr.arc(x1, y1 + 10, 90, 180, radius);
    gr.arc(x2, y1 + 10, 0, 90, radius);
    gr.arc(x2, y2 - 10, 270, 360, radius);
    gr.arc(x1, y2 - 10, 180, 270, radius);
}

// A positive offset grows the outline outwards, a negative one shrinks it. The radius changes with
// it, so arcs still meet edges: offset 3 gives radius 13 and a top at y1 - 3.
void ring(platform::Graphics& g, int x1, int y1, int x2, int y2, int offset) {
    rounded_outline(g, x1, y1, x2, y2, -offset, offset, -offset, offset, 10 + offset);
}

// The fill band between the outline and the middle bar, one line per inset, and the bar itself.
void fill_inside(platform::Graphics& g, int x1, int y1, int x2, int y2, int first_inset, int fill) {
    g.set_colour(fill);
    // At inset 10 the radius is 0 and the edges reach the border of the bar, so no band is left
    // between them.
    for (int i = first_inset; i <= 10; ++i) rounded_outline(g, x1, y1, x2, y2, i, -i, i, -i, 10 - i);
    g.set_fill_solid(fill);
    g.bar(x1, y1 + 10, x2, y2 - 10);
}

// The rings run outwards from white at offset 0 to black at 3, so a button covers 3 pixels beyond
// its outline and its fill can start at inset 1.
void button_shape(platform::Graphics& g, int x1, int y1, int x2, int y2, int fill) {
    static constexpr int kRingColours[] = {15, 7, 8, 0};
    for (int pass = 0; pass < 4; ++pass) {
        g.set_colour(kRingColours[pass]);
        ring(g, x1, y1, x2, y2, pass);
    }
    fill_inside(g, x1, y1, x2, y2, 1, fill);
}

// A translated label: the word in the text colour, then its key letter (the letter the Czech label
// marks, found in the word) drawn over in the colour that marks it.
void translated_label(platform::Graphics& g, int x, int y, const ButtonColours& c, std::string_view kamenicky,
                      std::string_view shown) {
    g.set_colour(c.text);
    g.out_text_xy(x, y, kamenicky);
    const bool first_marked = c.first_letter != c.text;
    // The length check keeps the index below within a one-letter label. If both letters are
    // coloured apart, the first wins.
    const bool second_marked = c.second_letter != c.text && kamenicky.size() >= 2;
    if (!first_marked && !second_marked) return;
    const char key =
        static_cast<char>(std::toupper(static_cast<unsigned char>(kamenicky[first_marked ? 0 : 1])));
    std::size_t at = 0;
    while (at < shown.size() && std::toupper(static_cast<unsigned char>(shown[at])) != key) ++at;
    // A translation without the key letter stays in the plain text colour.
    if (at == shown.size()) return;
    g.set_colour(first_marked ? c.first_letter : c.second_letter);
    mark_letter(g, x, y, shown, at);
}

void label(platform::Graphics& g, int x1, int y1, int x2, int y2, const ButtonColours& c, int first_shift,
           int second_shift, double lift, std::string_view kamenicky) {
    // The test compares addresses, not characters: a view of the same data counts as untranslated.
    if (const std::string_view shown = platform::tr(kamenicky); shown.data() != kamenicky.data()) {
        const double cx = (x1 + x2) / 2.0;
        const double cy = (y1 + y2) / 2.0 - lift;
        translated_label(g, static_cast<int>(cx), static_cast<int>(cy), c, kamenicky, shown);
        return;
    }
    const std::size_t n = kamenicky.size();
    // Each overlay is blank but for one letter and as long as the caption, so centring puts that
    // letter near its place: "Abc" gives "A  " and " b ". The shifts correct what differs in
    // width.
    std::string first(n, ' ');
    std::string second(n < 2 ? 1 : n, ' ');
    if (n >= 1) first[0] = kamenicky[0];
    if (n >= 2) second[1] = kamenicky[1];
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0 - lift;
    g.set_colour(c.text);
    g.out_text_xy(static_cast<int>(cx), static_cast<int>(cy), kamenicky);
    g.set_colour(c.first_letter);
    g.out_text_xy(static_cast<int>(cx + first_shift), static_cast<int>(cy), first);
    g.set_colour(c.second_letter);
    g.out_text_xy(static_cast<int>(cx + second_shift), static_cast<int>(cy), second);
}

}  // namespace

void panel(platform::Graphics& g, int x1, int y1, int x2, int y2, int fill) {
    g.set_bk_colour(0);
    static constexpr int kRingColours[] = {15, 7, 8, 0};
    g.set_colour(kRingColours[0]);
    ring(g, x1, y1, x2, y2, 0);
    for (int pass = 1; pass < 4; ++pass) {
        g.set_colour(kRingColours[pass]);
        ring(g, x1, y1, x2, y2, pass);
        ring(g, x1, y1, x2, y2, -pass);
    }
    // The inward rings take insets 1 to 3, so the fill starts at 4.
    fill_inside(g, x1, y1, x2, y2, 4, fill);
}

void bevelled_box(platform::Graphics& g, int x1, int y1, int x2, int y2, int colour) {
    // The mask keeps the lighter edge within 16 colours: 1 gives 9, and 9 wraps to 1.
    g.set_colour((colour + 8) & 0x0F);
    g.line(x1 - 1, y1 - 1, x2 + 1, y1 - 1);
    g.line(x1 - 1, y1 - 1, x1 - 1, y2 + 1);
    g.line(x1 - 2, y1 - 2, x2 + 2, y1 - 2);
    g.line(x1 - 2, y1 - 2, x1 - 2, y2 + 2);
    // Drawn after the light edges, black takes the two corners they share.
    g.set_colour(0);
    g.line(x1 - 1, y2 + 1, x2 + 1, y2 + 1);
    g.line(x2 + 1, y1 - 1, x2 + 1, y2 + 1);
    g.line(x1 - 2, y2 + 2, x2 + 2, y2 + 2);
    g.line(x2 + 2, y1 - 2, x2 + 2, y2 + 2);
    g.set_fill_solid(colour);
    g.bar(x1, y1, x2, y2);
}

void text_button(platform::Graphics& g, int x1, int y1, int x2, int y2, const ButtonColours& colours,
                 int size, int font, int first_shift, int second_shift, std::string_view kamenicky) {
    button_shape(g, x1, y1, x2, y2, colours.fill);
    g.set_text_justify(platform::HJustify::centre, platform::VJustify::centre);
    g.set_text_style(font, 0, size);
    // The caption sits 3 pixels above the middle: y1 = 20 and y2 = 41 give 27.5, cut to 27.
    label(g, x1, y1, x2, y2, colours, first_shift, second_shift, 3.0, kamenicky);
}

void key_button(platform::Graphics& g, int x1, int y1, int x2, int y2, const ButtonColours& colours,
                std::string_view kamenicky) {
    button_shape(g, x1, y1, x2, y2, colours.fill);
    g.set_text_justify(platform::HJustify::centre, platform::VJustify::centre);
    g.set_text_style(platform::kDefaultFont, 0, 1);
    label(g, x1, y1, x2, y2, colours, 0, 0, 0.0, kamenicky);
}

}  // namespace screen
