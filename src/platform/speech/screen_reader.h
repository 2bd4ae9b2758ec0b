// What a screen reader says: the texts of one screen update (everything drawn between two looks for
// input) turned into one utterance of what is new on the screen. It keeps a model of the texts the
// screen shows, as they were at the last look, and of the areas cleared since.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class ScreenReader {
public:
    struct Style {
        int font = 0, size = 0, colour = 0, h = 0, v = 0;
        bool operator==(const Style&) const = default;
    };

    // A text drawn (Kamenický), with its point and style.
    void text(int x, int y, const Style& style, std::string_view kamenicky);
    // An area filled over: the texts whose point lies in it are gone.
    void cleared(int x1, int y1, int x2, int y2);
    // The whole screen is gone (a mode change).
    void forget();
    // Texts drawn while quiet are the screen's frame (button labels, captions): kept in the model, never
    // said on their own.
    void set_quiet(bool quiet) { quiet_ = quiet; }
    // Words for the ear alone, said with this update in drawing order (the row under a frame that shows
    // no text, a heading for a list).
    void note(std::string_view kamenicky);
    // A note that echoes the key just typed (a letter of a name): the next key does not cut it.
    void echo(std::string_view kamenicky) {
        note(kamenicky);
        echo_ = !kamenicky.empty();
    }
    // Whether the update that just ended said an echo.
    bool took_echo() { return std::exchange(echo_, false); }
    // A heading said before the texts of the area cleared next, when they are said.
    void heading(std::string_view kamenicky) { pending_heading_ = kamenicky; }
    // Said when this update would say nothing else (where the player stands after a dialog).
    void fallback(std::string_view kamenicky) { fallback_ = kamenicky; }
    // The update ends: the utterance of what it made new (Kamenický), empty when nothing.
    std::string end_update();
    // What the screen shows in an area now, in reading order, as one text (Kamenický).
    std::string shown(int x1, int y1, int x2, int y2) const;

    // A text as spoken: without the codes below 32 and 127 (frames, arrows), spaces run together.
    static std::string spoken_form(std::string_view kamenicky);

private:
    struct Entry {
        int x, y;
        Style style;
        std::string text;  // as drawn
        bool overlay;      // drawn over another text at its point (a selection frame)
        bool operator==(const Entry&) const = default;
    };
    struct Rect {
        int x1, y1, x2, y2;
        bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
        bool operator==(const Rect&) const = default;
    };
    struct Drawn {
        Entry entry;
        int region;  // the area cleared last before it was drawn that holds its point; -1 for none
        bool note = false;
    };

    bool is_letter_overlay(int x, int y, std::string_view kamenicky) const;
    bool fill_marked_letters(int x, int y, std::string_view kamenicky);
    bool heard_has(const Entry& e) const;

    std::vector<Entry> screen_;          // now
    std::vector<Entry> heard_;           // at the last look
    std::vector<Rect> regions_;          // cleared in this update, each once
    std::vector<int> region_order_;      // the indices of regions_, most recently cleared last
    std::vector<Drawn> drawn_;           // this update, in drawing order
    std::vector<std::string> headings_;  // of regions_, by index
    std::string pending_heading_, fallback_;
    bool changed_ = false;  // screen_ differs from heard_ (drawn or cleared since the last look)
    bool quiet_ = false;
    bool echo_ = false;
};

}  // namespace platform
