#include "platform/startup/options.h"

#include <cstdio>

#include "platform/machine/backend.h"

namespace platform {

namespace {

bool parse_int(const std::string& s, int lo, int hi, int& out) {
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

int weekday_of(int y, int m, int d) {
    // Sakamoto's method, 0 is Sunday
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

int days_in_month(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

bool parse_clock(const std::string& text, WallClock& out) {
    // YYYY-MM-DDTHH:MM:SS[.cc]
    if (text.size() != 19 && text.size() != 22) return false;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, cs = 0;
    if (!parse_int(text.substr(0, 4), 1980, 2999, y) || !parse_int(text.substr(5, 2), 1, 12, mo) ||
        !parse_int(text.substr(8, 2), 1, 31, d) || !parse_int(text.substr(11, 2), 0, 23, h) ||
        !parse_int(text.substr(14, 2), 0, 59, mi) || !parse_int(text.substr(17, 2), 0, 59, s))
        return false;
    if (d > days_in_month(y, mo)) return false;
    if (text.size() == 22 && (text[19] != '.' || !parse_int(text.substr(20, 2), 0, 99, cs))) return false;
    out.date = Date{y, mo, d, weekday_of(y, mo, d)};
    out.time = TimeOfDay{static_cast<unsigned>(h), static_cast<unsigned>(mi), static_cast<unsigned>(s),
                         static_cast<unsigned>(cs)};
    return true;
}

ParsedCommandLine parse_command_line(const std::vector<std::string>& args, const std::string& program) {
    const bool game = program == "korvel";
    ParsedCommandLine r;
    auto fail = [&](const std::string& message) {
        r.action = ParsedCommandLine::Action::error;
        r.error = message;
        return r;
    };
    bool adapter_given = false;
    for (const std::string& a : args) {
        if (a == "-h") {
            r.action = ParsedCommandLine::Action::help;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            r.options.parameters.push_back(a);
            continue;
        }
        const auto eq = a.find('=');
        const std::string name = a.substr(0, eq);
        const bool has_value = eq != std::string::npos;
        const std::string value = has_value ? a.substr(eq + 1) : std::string();
        auto needs_value = [&]() { return !has_value || value.empty(); };
        if (name == "--help" && !has_value) {
            r.action = ParsedCommandLine::Action::help;
        } else if (name == "--version" && !has_value) {
            if (r.action != ParsedCommandLine::Action::help) r.action = ParsedCommandLine::Action::version;
        } else if (name == "--scale") {
            int n = 0;
            if (!parse_int(value, 1, 16, n)) return fail("--scale needs a whole number from 1 to 16");
            r.options.scale = n;
        } else if (name == "--fullscreen" && !has_value) {
            r.options.fullscreen = true;
        } else if (name == "--printer") {
            if (needs_value() || value == "pdf:")
                return fail("--printer needs a target: a file, |COMMAND, pdf:FILE or lp");
            r.options.printer = value;
        } else if (name == "--transcript") {
            if (needs_value()) return fail("--transcript needs a file name");
            r.options.transcript = value;
        } else if (name == "--script") {
            if (needs_value()) return fail("--script needs a file name");
            r.options.script = value;
        } else if (game && name == "--dir") {
            if (needs_value()) return fail("--dir needs a folder (or xdg)");
            r.options.dir = value;
        } else if (game && name == "--record") {
            if (needs_value()) return fail("--record needs a file name");
            r.options.record = value;
        } else if (name == "--clock") {
            WallClock c;
            if (!parse_clock(value, c))
                return fail("--clock needs YYYY-MM-DDTHH:MM:SS or YYYY-MM-DDTHH:MM:SS.cc");
            r.options.clock = value;
        } else if (name == "--adapter") {
            if (value == "vga") r.options.adapter = Adapter::vga;
            else if (value == "ega") r.options.adapter = Adapter::ega;
            else if (value == "mcga") r.options.adapter = Adapter::mcga;
            else if (value == "cga") r.options.adapter = Adapter::cga;
            else if (value == "none") r.options.adapter = Adapter::none;
            else return fail("--adapter needs one of vga, ega, mcga, cga, none");
            adapter_given = true;
        } else if (name == "--speech" && !has_value) {
            r.options.speech = true;
        } else if (name == "--speech-wav") {
            if (needs_value()) return fail("--speech-wav needs a file name");
            r.options.speech = true;
            r.options.speech_wav = value;
        } else {
            return fail("unknown option " + name);
        }
    }
    if (r.action == ParsedCommandLine::Action::run && !r.options.script) {
        if (r.options.clock) return fail("--clock works only with --script");
        if (adapter_given) return fail("--adapter works only with --script");
    }
    if (r.action == ParsedCommandLine::Action::run && r.options.script && r.options.record)
        return fail("--record works only in a window run");
    return r;
}

std::string usage_text(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... [PARAMETER]...\n"
           "\n"
           "Options:\n"
           "  -h, --help             show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --scale=N              window size as a whole multiple of 640x480 (default: the largest\n"
           "                         that fits the desktop)\n"
           "  --fullscreen           start in full screen (Alt+Enter toggles it)\n" +
           std::string(
               program == "korvel"
                   ? "  --printer=TARGET       where printouts go: a file they are appended to, |COMMAND to\n"
                     "                         pipe them into a command, pdf:FILE for a PDF page, lp for "
                     "the\n"
                     "                         print queue (default: /dev/lp0 if present, else a PDF\n"
                     "                         trasa-YYYYMMDD-HHMMSS.pdf in the game's folder; none when\n"
                     "                         headless)\n"
                   : "") +
           "  --transcript=FILE      write every text, tone, sound cue and screenshot to FILE as the\n"
           "                         program runs\n" +
           std::string(
               program == "korvel"
                   ? "  --dir=DIR              the game's folder (default: the current folder); --dir=xdg "
                     "is\n"
                     "                         $XDG_DATA_HOME/korvel (~/.local/share/korvel), made if "
                     "missing\n"
                     "  --record=FILE          window runs: write what the player does to FILE as a script\n"
                     "                         that --script replays (with the --clock its first line "
                     "names)\n"
                   : "") +
           "  --script=FILE          run headless, taking input from the script FILE\n"
           "  --clock=YYYY-MM-DDTHH:MM:SS[.cc]\n"
           "                         headless only: start of the virtual clock\n"
           "                         (default 1993-12-21T10:00:00.00)\n"
           "  --adapter=vga|ega|mcga|cga|none\n"
           "                         headless only: the display adapter reported (default vga)\n"
           "  --speech               read the screen aloud in Czech; F5 repeats, F6 says the ways\n"
           "                         and actions here, F7 what you carry\n"
           "  --speech-wav=FILE      --speech, and write all the speech of the run to FILE (WAV)\n" +
           std::string(
               program == "korvel"
                   ? "\nGame parameters (any of the first four): /M mouse, /B skip the opening screens,\n"
                     "/S screen saver, colours /MONO /Z /MZ /C /F /H /SM /SC /SF.\n"
                     "\nFiles, all in the game's folder: korvel.cfg (the move log), saved positions (named "
                     "as\n"
                     "typed), screenshots korvel-YYYYMMDD-HHMMSS.png (F12), printouts trasa-*.pdf, and the\n"
                     "sound files uvod.voc silnice.wav wenby.wav kasel.wav ptaci.wav ding.wav trh.snd\n"
                     "vystrel.snd vybuch.snd (else the installed set is played). File names given to "
                     "options\n"
                     "are taken from the folder the program was started in.\n"
                   : "\nThe viewer takes no parameters. Any key closes the map, except F12, which saves a\n"
                     "screenshot korvel-YYYYMMDD-HHMMSS.png in the current folder.\n");
}

// The build gives the version, the licence and what it was built with.
#ifndef KORVEL_VERSION
#define KORVEL_VERSION "0"
#endif
#ifndef KORVEL_LICENSE
#define KORVEL_LICENSE "unknown"
#endif
#ifndef KORVEL_BUILD
#define KORVEL_BUILD "unknown"
#endif

std::string version_text(const std::string& program) {
    return program + " " KORVEL_VERSION "\nLicence: " KORVEL_LICENSE "\nBuild: " KORVEL_BUILD;
}

}  // namespace platform
