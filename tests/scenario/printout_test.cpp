// The printout as a page (a PDF file, or the print queue through lp) and printer targets that take
// nothing: what the player finds on paper, in the dialog panel and among the processes left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/kamenicky.h"
#include "platform/printing/paper.h"
#include "platform/printing/paper_size.h"
#include "platform/printing/printout_pdf.h"

using harness::Sandbox;
using namespace platform::literals;
namespace fs = std::filesystem;

namespace {

// One key ends the intro. With /B the main screen follows at once, so whatever a script holds
// after this already belongs to play.
const std::string kIntro = "key Enter\n";
// F4 opens the print dialog and "a" answers its question with yes. The Space is for the request
// screen, which waits for a key before the printer is opened.
const std::string kPrint = "key F4\nkey a\nkey Space\n";
const std::string kNotReady = "text 145 30 font=5 size=0 colour=14 justify=1,1 \"Tiskárna není\"";

// Returns the command's standard output only. The exit status is dropped, so a command that fails
// or cannot be started shows up as missing or empty text, and the caller's comparison has to catch
// it.
std::string shell(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        // Appends by the count read and not as a C string, so zero bytes in the output survive.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool have_poppler() {
    return !shell("command -v pdftotext && command -v pdfinfo && command -v pdffonts").empty();
}

// Text as pdftotext lays it out, without the spaces that begin a line: it measures a page's indent
// from its leftmost letter.
std::string without_indent(const std::string& text) {
    std::string out;
    bool line_start = true;
    // line_start stays true through a whole run of spaces, so the full indent goes, while spaces
    // between words stay. A form feed opens a line too: "  a b\n\f  c" becomes "a b\n\fc".
    for (char c : text) {
        if (line_start && c == ' ') continue;
        line_start = c == '\n' || c == '\f';
        out += c;
    }
    return out;
}

std::string pdf_text(const fs::path& pdf) {
    // The final "-" sends the text to standard output, where shell() picks it up; -layout keeps
    // the lines as they stand on the page.
    return without_indent(shell("pdftotext -layout '" + pdf.string() + "' -"));
}

int pdf_pages(const fs::path& pdf) {
    const std::string info = shell("pdfinfo '" + pdf.string() + "'");
    const auto at = info.find("Pages:");
    // The 6 skips the label "Pages:", and stoi passes over the blanks after it. Without such a
    // line the result is -1, which equals no expected page count.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text a printer makes of the printout's bytes, as pdftotext gives it back: ESC x n left out, each
// line carried on after 80 characters, a page break after 66 lines and at the end, the empty lines
// before the first text left off. (The printout's bytes are ASCII: Kamenický needs no decoding here.)
std::string paper_text(const std::string& bytes) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Together with the loop's own ++i this passes three bytes: ESC, x and the digit.
        if (bytes[i] == '\x1b') i += 2;
        else if (bytes[i] == '\n') lines.emplace_back();
        else if (bytes[i] == '\r') continue;
        else {
            // The line breaks only when an 81st character arrives. Breaking right after the 80th
            // would add an empty line whenever a full line is followed by its own line feed.
            if (lines.back().size() == 80) lines.emplace_back();
            lines.back() += bytes[i];
        }
    }
    std::string out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // l counts from 0, so the first page break stands before the 67th line. Empty lines at the
        // top are not output, but they still count here, as they take up paper.
        if (l > 0 && l % 66 == 0) out += "\f";
        if (!out.empty() || !lines[l].empty()) out += lines[l] + "\n";
    }
    while (out.size() >= 2 && out.substr(out.size() - 2) == "\n\n") out.pop_back();
    return without_indent(out + "\f");
}

std::string moves(int n) {
    // The start is a line of its own, so n moves make n + 1 lines: moves(1) is "16 5 1" and "17 5
    // 1".
    std::string route = "16 5 1\r\n";
    for (int k = 1; k <= n; ++k) route += k % 2 ? "17 5 1\r\n" : "16 5 1\r\n";
    return route;
}

// No word of the page nearer to an edge of the sheet than a quarter inch, where printers cannot print.
void expect_quarter_inch_margins(const std::string& boxes, double width, double height) {
    constexpr double kQuarterInch = 18.0;
    const double kWidth = width, kHeight = height;
    double left = kWidth, top = kHeight, right = 0, bottom = 0;
    int words = 0;
    for (std::size_t at = 0; (at = boxes.find("<word xMin=\"", at)) != std::string::npos; ++at, ++words) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0, &y0,
                    &x1, &y1);
        left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1),
        bottom = std::max(bottom, y1);
    }
    ASSERT_EQ(words, 66) << boxes.substr(0, 400);
    EXPECT_GE(left, kQuarterInch);
    EXPECT_GE(top, kQuarterInch);
    EXPECT_LE(right, kWidth - kQuarterInch);
    EXPECT_LE(bottom, kHeight - kQuarterInch);
}

}  // namespace

TEST(PrintoutPdf, CzechTextComesBackInBothFaces) {
    if (!platform::pdf_renderer_available()) GTEST_SKIP() << "built without the PDF renderer";
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
    // The first line is empty, then each face gets one line: ESC x1 changes the face for the
    // second text and ESC x0 changes it back.
    const std::string bytes = std::string("\r\n") + "Příliš žluťoučký kůň"_k.data() + "\r\n\x1bx1" +
                              "úpěl ďábelské ódy"_k.data() + "\x1bx0\r\n";
    const std::string pdf = platform::printout_pdf(platform::feed_paper(bytes));
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const fs::path file =
        fs::temp_directory_path() / ("korvel-printout-" + std::to_string(getpid()) + ".pdf");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // pdftotext opens the file.
    std::ofstream(file, std::ios::binary) << pdf;
    EXPECT_EQ(shell("pdftotext -layout " + file.string() + " -"),
              "Příliš žluťoučký kůň\núpěl ďábelské ódy\n\f");
    const std::string fonts = shell("pdffonts " + file.string());
    EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSerif"), std::string::npos) << fonts;
    fs::remove(file);
}

TEST(PrintoutPdf, AFullPageKeepsAQuarterInchFromEveryEdge) {
    if (!platform::pdf_renderer_available()) GTEST_SKIP() << "built without the PDF renderer";
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
    // Every column and line of the sheet written, the last column's letters as wide as they come: on
    // A4, narrower than the printer's 8 inches, and on Letter, exactly as tall as its 11 inches.
    std::string bytes;
    for (int l = 0; l < 66; ++l) bytes += std::string(79, 'M') + "W\r\n";
    struct Sheet {
        const char* name;
        double width, height;  // points
    };
    for (const Sheet& sheet : {Sheet{"A4", 595.276, 841.890}, Sheet{"Letter", 612, 792}}) {
        const platform::PaperSize paper{sheet.width, sheet.height, sheet.name};
        const std::string pdf = platform::printout_pdf(platform::feed_paper(bytes), paper);
        const fs::path file =
            fs::temp_directory_path() / ("korvel-margins-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(file, std::ios::binary) << pdf;
        const std::string boxes = shell("pdftotext -bbox " + file.string() + " -");
        fs::remove(file);
        SCOPED_TRACE(sheet.name);
        expect_quarter_inch_margins(boxes, sheet.width, sheet.height);
    }
}

TEST(PrintoutPage, TheSheetIsTheLocalesPaper) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
    struct Case {
        std::vector<std::pair<std::string, std::string>> env;
        const char* page_size;  // as pdfinfo gives it
    };
    // The locales need not be installed: the territory tells the paper.
    const Case cases[] = {
        {{{"LC_PAPER", "en_US.UTF-8"}}, "612 x 792 pts (letter)"},
        {{{"LC_PAPER", "cs_CZ.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "595.276 x 841.89 pts (A4)"},
        {{{"LC_ALL", "fr_CA.UTF-8"}, {"LC_PAPER", "cs_CZ.UTF-8"}}, "612 x 792 pts (letter)"},
        {{{"LANG", "es_MX"}}, "612 x 792 pts (letter)"},
        {{{"LANG", "en_GB.UTF-8"}}, "595.276 x 841.89 pts (A4)"},
        {{}, "595.276 x 841.89 pts (A4)"},
    };
    for (const Case& c : cases) {
        Sandbox box;
        for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) box.set_env(name, "");
        std::string what;
        for (const auto& [name, value] : c.env) {
            box.set_env(name, value);
            what += name + "=" + value + " ";
        }
        const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n" + kPrint, {"/B", "--printer=pdf:out.pdf"});
        ASSERT_EQ(r.exit_code, 0) << what << r.err;
        const std::string info = shell("pdfinfo '" + (r.dir / "out.pdf").string() + "'");
        EXPECT_NE(info.find(std::string(c.page_size)), std::string::npos) << what << info;
    }
}

TEST(PrintoutPage, APdfPageGivesTheRouteBackInTwoFacesAndRunsOnToASecondSheet) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
    struct Case {
        const char* what;
        std::string route;
        int pages;
    };
    // 650 moves: 20 lines of ten words, then one line of 450 words that the printer carries on.
    for (const Case& c : {Case{"short", moves(4), 1}, Case{"long", moves(650), 2}}) {
        // The same route is printed twice, once as raw bytes and once as a PDF. The raw bytes,
        // laid out by paper_text(), are the reference for the page.
        Sandbox raw, page;
        const std::string script = kIntro + "key F3\nkey a\ntype route\nkey Enter\n" + kPrint;
        raw.write("route", c.route);
        page.write("route", c.route);
        const auto bytes = raw.run(KORVEL_BIN, script, {"/B", "--printer=out.prn"});
        const auto r = page.run(KORVEL_BIN, script, {"/B", "--printer=pdf:out.pdf"});
        ASSERT_EQ(r.exit_code, 0) << c.what << r.err;
        // A loaded file becomes the game's log, so this shows that the route was really taken over
        // before its printout is judged.
        ASSERT_EQ(r.file("korvel.cfg"), c.route) << c.what;
        EXPECT_FALSE(r.has(kNotReady)) << c.what;
        const fs::path pdf = r.dir / "out.pdf";
        EXPECT_EQ(pdf_text(pdf), paper_text(bytes.file("out.prn"))) << c.what;
        // The long route just overflows: 4 lines of heading, 20 lines of ten words, then 225 times
        // 15 characters and 7 for " konec.", 3382 in all, which take 43 lines of 80. That makes 67
        // lines, one more than a sheet holds.
        EXPECT_EQ(pdf_pages(pdf), c.pages) << c.what;
        const std::string fonts = shell("pdffonts '" + pdf.string() + "'");
        EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
        EXPECT_NE(fonts.find("DejaVuSerif"), std::string::npos) << fonts;
    }
}

TEST(PrintoutPage, APdfIsPutInPlaceWholeNeverRewrittenWhereItLies) {
    // A second name for the earlier file shows whether its bytes were ever touched: a printout killed
    // while it wrote in place left an empty or torn file.
    Sandbox box;
    box.write("out.pdf", "the earlier printout");
    ASSERT_EQ(::link((box.dir() / "out.pdf").c_str(), (box.dir() / "kept.pdf").c_str()), 0);
    const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n" + kPrint, {"/B", "--printer=pdf:out.pdf"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.file("out.pdf").rfind("%PDF-", 0), 0U);
    EXPECT_EQ(r.file("kept.pdf"), "the earlier printout");
    for (const auto& e : fs::directory_iterator(box.dir()))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path().filename();
}

TEST(PrintoutPage, LpGetsThePageOnItsInputAndAMissingOrFailingLpIsNotReady) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
    struct Case {
        const char* what;
        const char* lp;  // the stand-in's script, or none on PATH
        bool ready;
    };
    const Case cases[] = {
        {"lp takes the page", "/usr/bin/printf '%s\\n' \"$@\" >lp.args\n/bin/cat >lp.input\n", true},
        {"lp fails", "/bin/cat >/dev/null\necho 'lp: no default destination' >&2\nexit 1\n", false},
        {"no lp", nullptr, false},
    };
    for (const Case& c : cases) {
        Sandbox box;
        fs::create_directory(box.dir() / "bin");
        if (c.lp) {
            box.write("bin/lp", std::string("#!/bin/sh\n") + c.lp);
            fs::permissions(box.dir() / "bin/lp", fs::perms::owner_all);
        }
        box.set_env("PATH", (box.dir() / "bin").string());
        const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n" + kPrint, {"/B", "--printer=lp"});
        EXPECT_EQ(r.exit_code, 0) << c.what << r.err;
        const int busy = r.find("\"tisknu pozici.\"");
        ASSERT_GE(busy, 0) << c.what;
        EXPECT_EQ(r.find(kNotReady, busy) > busy, !c.ready) << c.what;
        // Where the dialog can say only that the printer is not ready, the terminal names what is missing.
        EXPECT_EQ(r.err.find("no print queue: the command lp is not installed") != std::string::npos, !c.lp)
            << c.what << r.err;
        if (!c.ready) continue;
        EXPECT_EQ(r.file("lp.args"), "-s\n-t\nKorvel\n");
        EXPECT_EQ(r.file("lp.input").rfind("%PDF-", 0), 0u);
        EXPECT_EQ(pdf_text(r.dir / "lp.input"),
                  "Pozice ze hry Korvel - vypis stisknutych pohybovych klaves\n" + std::string(63, '-') +
                      "\njih, konec.\n\f");
    }
}

TEST(PrinterTargets, ATargetThatTakesNothingIsNotReadyAndIsLeftBehindStopped) {
    struct Case {
        const char* what;
        std::string target;
        bool ready;
    };
    const Case cases[] = {
        {"a command that reads the printout", "|echo run >>runs; cat >>piped.prn", true},
        {"a named pipe without a reader", "fifo", false},
        {"a command that never ends", "|echo $$ >command.pid; exec sleep 1000", false},
        {"a PDF in a missing folder", "pdf:nodir/out.pdf", false},
    };
    for (const Case& c : cases) {
        Sandbox box;
        ASSERT_EQ(mkfifo((box.dir() / "fifo").c_str(), 0600), 0);
        const auto r = box.run(KORVEL_BIN, kIntro + "key Down\n" + kPrint + "key Space\n",
                               {"/B", "--printer=" + c.target});
        EXPECT_EQ(r.exit_code, 0) << c.what << r.err;
        const int busy = r.find("\"tisknu pozici.\"");
        ASSERT_GE(busy, 0) << c.what;
        const int refusal = r.find(kNotReady, busy);
        EXPECT_EQ(refusal > busy, !c.ready) << c.what;
        if (c.ready) {
            EXPECT_EQ(r.file("piped.prn"),
                      "\r\n\r\n\x1bx0Pozice ze hry \x1bx1Korvel\x1bx0 - vypis stisknutych "
                      "pohybovych klaves\r\n" +
                          std::string(63, '-') + "\r\n jih, konec.\r\n");
            // Run once, for the printout: the printer test before it sends nothing to a command.
            EXPECT_EQ(r.file("runs"), "run\n");
        } else {
            EXPECT_EQ(r.find("\"připravena.\"", refusal), refusal + 1) << c.what;
        }
        if (r.exists("command.pid")) {  // the command given up on was stopped
            const int pid = std::stoi(r.file("command.pid"));
            EXPECT_TRUE(kill(pid, 0) != 0 && errno == ESRCH) << "command " << pid << " still runs";
        }
    }
}
