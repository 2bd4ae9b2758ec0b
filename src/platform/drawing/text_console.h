// The 80×25 text screen used before graphics start and after graphics close. Every write also goes to
// standard output (with ANSI colours only when that is a terminal), so a player without a window, a
// test or a log still sees it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

class TextConsole {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    struct Cell {
        std::uint8_t code = ' ';
        std::uint8_t colour = 7;
    };

    TextConsole();

    void clear();
    void set_colour(int colour) { colour_ = colour & 0x0F; }
    int colour() const { return colour_; }
    // Writes UTF-8 text at the cursor (stored on screen in Kamenický), no line end.
    void write(std::string_view utf8);
    void write_line(std::string_view utf8 = {});
    // Whether writes go to standard output too (not where the speech prints what the screen says).
    void set_echo(bool on) { echo_ = on; }
    // Ends the standard-output echo cleanly (a colour reset when ANSI is in use).
    void finish_output();

    const std::array<Cell, kColumns * kRows>& cells() const { return cells_; }
    std::uint64_t generation() const { return generation_; }

private:
    void put(std::uint8_t code);
    void new_line();
    void scroll();

    std::array<Cell, kColumns * kRows> cells_{};
    int row_ = 0;
    int column_ = 0;
    int colour_ = 7;
    int echo_colour_ = -1;
    bool ansi_;
    bool echo_ = true;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
