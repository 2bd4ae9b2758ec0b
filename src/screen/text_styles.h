// The text styles the game writes in, and a short way to write a text in a colour at a point.
#pragma once

#include <string>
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

inline void write_at(platform::Graphics& g, int x, int y, int colour, std::string_view kamenicky) {
    g.set_colour(colour);
    g.out_text_xy(x, y, kamenicky);
}

// Over a translated text centred on x, its letter at `index` drawn again alone, where it stands in the
// text: the mark of a key.
inline void mark_letter(platform::Graphics& g, int x, int y, std::string_view shown, std::size_t index) {
    const int left = x - g.text_width(shown) / 2 + g.text_width(shown.substr(0, index));
    const platform::HJustify h = g.hjustify();
    g.set_text_justify(platform::HJustify::left, g.vjustify());
    g.out_text_xy(left, y, shown.substr(index, 1));
    g.set_text_justify(h, g.vjustify());
}

// A text with key letters between bars ("(|A|no / |N|e)") as it is shown: without the bars.
inline std::string unmarked(std::string_view marked) {
    std::string out;
    for (const char c : marked)
        if (c != '|') out += c;
    return out;
}

// The overlay of one key letter over a marked text in a fixed-width font: the text as shown with every
// letter but the marked `key` blanked, so drawn over it in the same place the key alone changes colour.
inline std::string mark_overlay(std::string_view marked, char key) {
    std::string out;
    bool inside = false;
    for (const char c : marked) {
        if (c == '|') {
            inside = !inside;
            continue;
        }
        out += inside && c == key ? c : ' ';
    }
    return out;
}

// A translated line of marks: the line as shown with its marked letters between bars ("the bin (|k|)"),
// of which only those letters are drawn, each where it stands in the line centred on x.
inline void marked_letters(platform::Graphics& g, int x, int y, std::string_view marks) {
    std::string line;
    std::string marked;  // one flag a letter of the line
    bool inside = false;
    for (const char c : marks) {
        if (c == '|') {
            inside = !inside;
            continue;
        }
        line += c;
        marked += inside ? '1' : '0';
    }
    for (std::size_t i = 0; i < line.size(); ++i)
        if (marked[i] == '1') mark_letter(g, x, y, line, i);
}

}  // namespace screen
