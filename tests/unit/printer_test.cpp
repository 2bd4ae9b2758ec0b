// The printer targets' own rules: what the 9-pin printer puts on paper, and a parallel device that is
// opened only when it is one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/printing/paper.h"
#include "platform/printing/paper_size.h"
#include "platform/printing/printer.h"
#include "platform/printing/printout_pdf.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Pages as text: lines up to the last printed one joined by "\n", each page ended by "\f", letter
// quality runs between < and >.
std::string paper_text(const std::vector<platform::PaperPage>& pages) {
    std::string out;
    for (const platform::PaperPage& page : pages) {
        std::string text;
        std::size_t last = 0;
        for (const platform::PaperLine& line : page.lines) {
            if (&line != &page.lines.front()) text += "\n";
            bool lq = false;
            for (const platform::PaperCell& cell : line) {
                // lq takes the new state inside the condition, and that value picks the marker: <
                // when a run begins, > when it ends.
                if (cell.letter_quality != lq) text += (lq = cell.letter_quality) ? "<" : ">";
                platform::utf8_append(text, cell.c);
            }
            // A run still open at the line's end is closed here; the next line starts plain and
            // opens its own.
            if (lq) text += ">";
            // last marks the end of the latest line with cells, so the cut below drops trailing
            // blank lines but keeps leading ones; a wholly blank page becomes a bare form feed.
            if (!line.empty()) last = text.size();
        }
        out += text.substr(0, last) + "\f";
    }
    return out;
}

}  // namespace

// An empty expected text means no page at all, as paper_text gives even a blank page its form
// feed. In "ab\ncd\rX" the LF leaves the column at 2, so cd is printed there, and the CR brings X
// to column 0 of the same line: "X cd". 66 line feeds fill the first page, which leaves b alone on
// the second.
TEST(Paper, WhatThePrinterPutsOnPaper) {
    const std::string eighty(80, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        std::string paper;
    };
    // The literals are split before c and d because these are hex digits and would be drawn into
    // the \x escape; the s suffix keeps the \x00, at which a plain C string would end.
    const Case cases[] = {
        {"nothing visible feeds paper only", "\r\n\r\n  \r\n\x1bx1", ""},
        {"CR LF ends a line", "\r\nab\r\ncd\r\n", "\nab\ncd\f"},
        {"LF alone keeps the column, CR alone overprints", "ab\ncd\rX", "ab\nX cd\f"},
        {"letter quality between ESC x 1 and ESC x 0",
         "a \x1bx1Korvel\x1bx0 b\x1bx\x01"s
         "c\x1bx\x00"s
         "d",
         "a <Korvel> b<c>d\f"},
        {"80 columns fill a line", eighty + "\r\nb", eighty + "\nb\f"},
        {"the 81st character is carried on", eighty + "bc\r\nd", eighty + "\nbc\nd\f"},
        {"Kamenický codes are Czech letters", std::string("\x9f\xa0\x87\x82\x91") + "\r\n", "ťáčéž\f"},
        {"a form feed starts a page", "a\fb", "a\fb\f"},
        {"a page is 66 lines", std::string(66, '\n') + "b", "\fb\f"},
        {"blank pages before printed ones are kept", "a\f\fb\f\f", "a\f\fb\f"},
    };
    for (const Case& c : cases) EXPECT_EQ(paper_text(platform::feed_paper(c.bytes)), c.paper) << c.what;
}

TEST(ParallelDevice, OpenedOnlyWhenItIsAWritableCharacterDevice) {
    const fs::path dir = fs::temp_directory_path() / ("korvel-lp-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path absent = dir / "lp0", plain = dir / "lp1";
    // Contents to find again at the end: they show that the plain file was neither truncated nor
    // written to.
    std::ofstream(plain, std::ios::binary) << "kept";
    for (const fs::path& device : {absent, plain}) {
        auto printer = platform::Printer::window_default(device.string());
        // The page fallback takes it, and an empty line puts nothing on paper yet.
        ASSERT_EQ(printer->open(), platform::pdf_renderer_available() ? 0 : ENOTSUP) << device;
        if (platform::pdf_renderer_available()) {
            EXPECT_EQ(printer->target(), "");
            EXPECT_EQ(printer->write("\r\n"), 0);
            EXPECT_EQ(printer->close(), 0);
        }
    }
    EXPECT_FALSE(fs::exists(absent));
    std::ifstream in(plain, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    fs::remove_all(dir);

    struct Case {
        const char* device;
        int write_error;
    };
    // /dev/full can be opened but fails each write with ENOSPC, so the error has to surface from
    // write() and not from open() or close().
    for (const Case& c : {Case{"/dev/null", 0}, Case{"/dev/full", ENOSPC}}) {
        auto printer = platform::Printer::window_default(c.device);
        ASSERT_EQ(printer->open(), 0) << c.device;
        EXPECT_EQ(printer->target(), c.device);
        EXPECT_EQ(printer->write("\r\n"), c.write_error) << c.device;
        EXPECT_EQ(printer->close(), 0) << c.device;
    }
}

// The paper of a locale by its territory, as the system's locale data has it (glibc's LC_PAPER: Letter
// in the territories below, A4 in all others).
TEST(LocalePaper, LetterInTheAmericasAndThePhilippinesElseA4) {
    struct Case {
        const char* locale;
        const char* paper;
    };
    for (const Case& c :
         {Case{"en_US.UTF-8", "Letter"}, Case{"en_US", "Letter"}, Case{"fr_CA.UTF-8", "Letter"},
          Case{"es_MX.UTF-8@euro", "Letter"}, Case{"fil_PH", "Letter"}, Case{"es_CL.UTF-8", "Letter"},
          Case{"en_GB.UTF-8", "A4"}, Case{"cs_CZ.UTF-8", "A4"}, Case{"es_ES", "A4"}, Case{"en_USA", "A4"},
          Case{"C.UTF-8", "A4"}, Case{"POSIX", "A4"}, Case{"", "A4"}})
        EXPECT_STREQ(platform::paper_of_locale_name(c.locale).name, c.paper) << c.locale;
}

// A window run without a printer device saves each printout in the current folder, named in the
// game's language: trasa-YYYYMMDD-HHMMSS.pdf, or route-... in English.
TEST(ParallelDevice, APrintoutWithoutADeviceIsNamedInTheGamesLanguage) {
    if (!platform::pdf_renderer_available()) GTEST_SKIP() << "no PDF renderer";
    const fs::path dir = fs::temp_directory_path() / ("korvel-name-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    for (const char* lang : {"cs", "en"}) {
        ASSERT_TRUE(platform::set_language(lang));
        auto printer = platform::Printer::window_default((dir / "lp0").string());
        ASSERT_EQ(printer->open(), 0);
        EXPECT_EQ(printer->write("Korvel\r\n"), 0);
        EXPECT_EQ(printer->close(), 0);
        const std::string name = fs::path(printer->target()).filename().string();
        const std::string stem = lang == std::string("cs") ? "trasa-" : "route-";
        EXPECT_EQ(name.rfind(stem, 0), 0u) << name;
        EXPECT_EQ(name.size(), stem.size() + 15 + 4) << name;  // YYYYMMDD-HHMMSS.pdf
    }
    platform::set_language("cs");
    fs::current_path(before);
    fs::remove_all(dir);
}

// The window run's printer chooses again at every printout: once the port is there (a link to a
// writable device stands for it), the printout is told to have gone there, not to the earlier PDF.
TEST(ParallelDevice, APrintoutToAPortThatCameLaterGoesThere) {
    if (!platform::pdf_renderer_available()) GTEST_SKIP() << "no PDF renderer";
    const fs::path dir = fs::temp_directory_path() / ("korvel-later-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const fs::path port = dir / "lp0";
    auto printer = platform::Printer::window_default(port.string());
    ASSERT_EQ(printer->open(), 0);
    EXPECT_EQ(printer->write("Korvel\r\n"), 0);
    EXPECT_EQ(printer->close(), 0);
    EXPECT_EQ(fs::path(printer->destination()).extension(), ".pdf") << printer->destination();
    fs::create_symlink("/dev/null", port);
    ASSERT_EQ(printer->open(), 0);
    EXPECT_EQ(printer->write("Korvel\r\n"), 0);
    EXPECT_EQ(printer->close(), 0);
    EXPECT_EQ(printer->destination(), port.string());
    fs::current_path(before);
    fs::remove_all(dir);
}
