#include "platform/printing/paper.h"

#include <cstdint>

#include "platform/kamenicky.h"

namespace platform {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kCr = 0x0D;
constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kFf = 0x0C;

}  // namespace

std::vector<PaperPage> feed_paper(std::string_view bytes) {
    std::vector<PaperPage> pages(1);
    std::size_t last_used_page = 0;
    bool used = false;
    int line = 0, column = 0;
    bool letter_quality = false;
    auto line_feed = [&] {
        if (++line < kPaperLines) return;
        line = 0;
        pages.emplace_back();
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b == kEsc) {
            // ESC x n selects draft (n 0 or '0') or letter quality (1 or '1'); any other command is
            // taken as one byte after the ESC and has no effect on the page.
            if (i + 1 < bytes.size() && bytes[i + 1] == 'x' && i + 2 < bytes.size()) {
                const char n = bytes[i + 2];
                if (n == 0 || n == '0') letter_quality = false;
                if (n == 1 || n == '1') letter_quality = true;
                i += 2;
            } else {
                ++i;
            }
        } else if (b == kCr) {
            column = 0;
        } else if (b == kLf) {
            line_feed();
        } else if (b == kFf) {
            line = 0;
            column = 0;
            pages.emplace_back();
        } else if (b >= 0x20 && b != 0x7F) {
            if (column == kPaperColumns) {  // the head is at the right margin: the line is carried on
                column = 0;
                line_feed();
            }
            PaperLine& row = pages.back().lines[line];
            if (static_cast<int>(row.size()) <= column) row.resize(column + 1);
            row[column++] = {unicode_from_kamenicky(b), letter_quality};
            if (b != ' ') {
                used = true;
                last_used_page = pages.size() - 1;
            }
        }
    }
    if (!used) return {};
    pages.resize(last_used_page + 1);
    return pages;
}

}  // namespace platform
