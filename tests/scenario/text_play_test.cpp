// Play as text: the real game on a pseudo-terminal, keys typed as a terminal sends them, the lines it
// prints read back as a braille display or a console screen reader would.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

// What a terminal (xterm's and the Linux console's sequences) sends for the keys the walks name.
const std::map<std::string, std::string> kTerminalKeys = {
    {"Up", "\x1b[A"},   {"Down", "\x1b[B"},  {"Right", "\x1b[C"}, {"Left", "\x1b[D"},    {"Enter", "\r"},
    {"F1", "\x1bOP"},   {"F2", "\x1bOQ"},    {"F3", "\x1b[13~"},  {"F4", "\x1b[[D"},     {"F5", "\x1b[15~"},
    {"F8", "\x1b[19~"}, {"F10", "\x1b[21~"}, {"Escape", "\x1b"},  {"Backspace", "\x7f"},
};

// The game on a pseudo-terminal of its own, in the sandbox's folder.
class TerminalGame {
public:
    TerminalGame(const Sandbox& box, const std::vector<std::string>& args,
                 const std::string& lang = "C.UTF-8", const char* program = KORVEL_BIN) {
        pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("LANGUAGE");
            setenv("LC_ALL", lang.c_str(), 1);
            std::vector<std::string> all = {program, "--text", "--dir=" + box.dir().string()};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program, argv.data());
            _exit(127);
        }
    }
    ~TerminalGame() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    TerminalGame(const TerminalGame&) = delete;
    TerminalGame& operator=(const TerminalGame&) = delete;

    // Reads what it prints until it has printed nothing for `quiet_ms` (or has ended).
    void settle(int quiet_ms = 150) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, quiet_ms) <= 0) return;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;  // the game has ended and closed its side
            out_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    void type(const std::string& bytes) {
        ASSERT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        settle();
    }
    // The walk's script lines, each key as the terminal sends it.
    void play(const std::string& script) {
        std::istringstream lines(script);
        std::string line;
        while (std::getline(lines, line)) {
            ASSERT_EQ(line.rfind("key ", 0), 0u) << line;
            const std::string name = line.substr(4);
            const auto k = kTerminalKeys.find(name);
            type(k != kTerminalKeys.end() ? k->second : name);
        }
    }
    // The exit code once it ends by itself.
    int wait() {
        settle();
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                settle();
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            settle(50);
            usleep(50000);  // a pseudo-terminal whose other side is closed answers at once
        }
        return -1;
    }
    // The lines printed so far, without the terminal's carriage returns.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::string line;
        for (const char c : out_) {
            if (c == '\r') continue;
            if (c == '\n') out.push_back(std::exchange(line, {}));
            else line += c;
        }
        if (!line.empty()) out.push_back(line);
        return out;
    }
    const std::string& output() const { return out_; }
    // The index of the first line holding `needle` at or after `from`, or -1.
    int find(const std::string& needle, int from = 0) const {
        const std::vector<std::string> all = lines();
        for (int i = from; i < static_cast<int>(all.size()); ++i)
            if (all[static_cast<std::size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool reaped_ = false;
    std::string out_;
};

}  // namespace

// The winning walk typed into a terminal: each outcome is printed as a line, in order, each sound as
// its caption, and the game ends as a won game ends.
TEST(TextPlay, TheWinningWalkIsPlayedThroughATerminal) {
    Sandbox box;
    harness::write_sound_files(box);
    TerminalGame game(box, {"--captions", "/B"});
    game.settle(500);
    game.play(to_the_well_ready() + burn_well() + closing_screens());
    EXPECT_EQ(game.wait(), 1) << game.output();
    int at = 0;
    // The outcomes as the speech says them (sums and initials in words), each sound after its text.
    for (const char* outcome :
         {"Získal jsi celý milion dolarů.", "červenou složku !", "[trhání látky]", "revolver za sto dolarů.",
          "Bravo, té ká je mrtev !", "[výstřel]", "Klíček pohodlně zapadl", "OK,jste propuštěn na kauci.",
          "[motor auta]", "Podpálil jsi vrt.", "[výbuch]", "Bravo ! Podařilo se ti zvítězit !", "[zvonek]",
          "Quillmoth."}) {
        at = game.find(outcome, at);
        ASSERT_GE(at, 0) << outcome << "\n" << game.output();
    }
    // Nothing of the window's: no escape codes of colours, no console echo beside the speech's line.
    EXPECT_EQ(game.output().find("\x1b["), std::string::npos);
}

// A terminal whose encoding is ASCII reads the Czech letters without their marks; Ctrl+C ends the game
// as a quit from outside does, and F5 prints the last line again.
TEST(TextPlay, AnAsciiTerminalReadsLettersWithoutMarksAndCtrlCQuits) {
    Sandbox box;
    TerminalGame game(box, {"/B"}, "C");
    game.settle(500);
    EXPECT_GE(game.find("Prave jsi spustil logickou textovou hru Korvel."), 0) << game.output();
    game.type("\r");
    const int place = game.find("16,5,1. Nachazis se v Korvelu.");
    ASSERT_GE(place, 0) << game.output();
    game.type("\x1b[15~");
    EXPECT_GE(game.find("16,5,1. Nachazis se v Korvelu.", place + 1), 0) << game.output();
    game.type("\x03");
    EXPECT_EQ(game.wait(), 0) << game.output();
}

// The viewer prints its map as a braille display shows it best: the legend on a line, then each row of
// squares on a line of its own, in order; F8 prints it so again.
TEST(TextPlay, TheCityMapIsPrintedRowByRow) {
    Sandbox box;
    TerminalGame map(box, {}, "C.UTF-8", CITYMAP_BIN);
    map.settle(500);
    map.type("x");  // past the viewer's text screen
    for (const int pass : {1, 2}) {
        const int legend = map.find("hlídkou).", pass == 1 ? 0 : map.find("Řádek 13:") + 1);
        ASSERT_GE(legend, 0) << "pass " << pass << "\n" << map.output();
        const std::vector<std::string> lines = map.lines();
        EXPECT_EQ(lines[static_cast<std::size_t>(legend)].rfind("Smrtelené políčko", 0), 0u);
        ASSERT_GE(lines.size(), static_cast<std::size_t>(legend) + 14) << map.output();
        for (int row = 1; row <= 13; ++row) {
            const std::string& line = lines[static_cast<std::size_t>(legend + row)];
            EXPECT_EQ(line.rfind("Řádek " + std::to_string(row) + ": ", 0), 0u)
                << "pass " << pass << ": " << line;
            EXPECT_EQ(line.find("Řádek", 1), std::string::npos) << line;
        }
        EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 1], "Řádek 1: sloupec 3.");
        EXPECT_EQ(lines[static_cast<std::size_t>(legend) + 13], "Řádek 13: sloupec 19.");
        if (pass == 1) map.type("\x1b[19~");
    }
    map.type("x");
    EXPECT_EQ(map.wait(), 0) << map.output();
}
