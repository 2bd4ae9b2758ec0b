/*
 * Keeps a grid of one-byte character cells with a cursor and repeats the text on standard output.
 * Text comes in as UTF-8, is converted for the cells, and is echoed in its UTF-8 form. The
 * generation count rises with a clear or a write, so a reader can compare it to notice a change.
 */
#include "platform/drawing/text_console.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kamenicky.h"

namespace platform {

namespace {
// Text colour number to the ANSI foreground code that looks like it.
constexpr int kAnsiColour[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
}  // namespace

TextConsole::TextConsole() : ansi_(isatty(STDOUT_FILENO) != 0) {}

void TextConsole::clear() {
    cells_.fill(Cell{});
    row_ = 0;
    column_ = 0;
    ++generation_;
}

void TextConsole::scroll() {
    // Top down, so each row is read before it is overwritten.
    for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) cells_[(r - 1) * kColumns + c] = cells_[r * kColumns + c];
    for (int c = 0; c < kColumns; ++c) cells_[(kRows - 1) * kColumns + c] = Cell{};
}

void TextConsole::new_line() {
    column_ = 0;
    if (++row_ >= kRows) {
        scroll();
        row_ = kRows - 1;
    }
}

void TextConsole::put(std::uint8_t code) {
    // The wrap waits for the next character: after 80 of them column_ is 80, and a line end then
    // moves down one row, not two.
    if (column_ >= kColumns) new_line();
    cells_[row_ * kColumns + column_] = Cell{code, static_cast<std::uint8_t>(colour_)};
    ++column_;
}

void TextConsole::write(std::string_view utf8) {
    if (utf8.empty()) return;
    for (char ch : utf8_to_kamenicky(utf8)) put(static_cast<std::uint8_t>(ch));
    ++generation_;
    if (!echo_) return;
    if (ansi_ && echo_colour_ != colour_) {
        std::printf("\x1b[%dm", kAnsiColour[colour_]);
        echo_colour_ = colour_;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void TextConsole::write_line(std::string_view utf8) {
    write(utf8);
    new_line();
    // Counts an empty line too, where write() returns before counting.
    ++generation_;
    if (!echo_) return;
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void TextConsole::finish_output() {
    if (ansi_ && echo_colour_ >= 0) {
        std::printf("\x1b[0m");
        echo_colour_ = -1;
    }
    std::fflush(stdout);
}

}  // namespace platform
