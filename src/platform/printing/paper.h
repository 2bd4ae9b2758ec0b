// What a 9-pin printer makes of the bytes it is sent, as pages of character cells: 80 columns at 10
// characters per inch, 66 lines at 6 lines per inch on fanfold paper, draft or letter quality chosen by
// ESC x n, a line over 80 characters carried on to the next, Kamenický codes as the letters they mean.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kPaperColumns = 80;
inline constexpr int kPaperLines = 66;

struct PaperCell {
    char32_t c = U' ';
    bool letter_quality = false;
};

using PaperLine = std::vector<PaperCell>;  // as long as the last column printed on it
struct PaperPage {
    std::vector<PaperLine> lines = std::vector<PaperLine>(kPaperLines);
};

// Pages up to the last one with a character on it; none when nothing visible was sent.
std::vector<PaperPage> feed_paper(std::string_view bytes);

}  // namespace platform
