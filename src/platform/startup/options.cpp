/*
 * Turns the argument vector into a ParsedCommandLine and builds the usage and version texts for
 * the program that is named. parse_command_line makes one pass from left to right, checking and
 * storing each value as it is met, and tests which options go together only after the pass,
 * because they may come in any order. The first mistake ends the parse with a one-line message. No
 * state is kept between calls. The usage text is written by hand beside the parser, so a new
 * option, range or default has to be changed in both.
 */
#include "platform/startup/options.h"

#include <cstdio>

#include "platform/language.h"
#include "platform/machine/backend.h"

namespace platform {

namespace {

// Takes plain decimal digits only: a sign, a space or a trailing letter is refused, while leading
// zeros pass, so "08" gives 8. `out` is written only on success, and callers that pass an option's
// own field rely on that to keep its default when the value is bad.
bool parse_int(const std::string& s, int lo, int hi, int& out) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the multiplication below
    // cannot overflow. The range test comes too late to prevent that by itself.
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

// `m` must be 1 to 12, as it indexes the table. For 1993-12-21 the sum is 1993 + 498 - 19 + 4 + 4
// + 21 = 2501, and 2501 % 7 = 2, a Tuesday.
int weekday_of(int y, int m, int d) {
    // Sakamoto's method, 0 is Sunday
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that a leap day shifts only the dates
    // after it. 2000-02-29 is reckoned with 1999 and gives 2515 % 7 = 2, Tuesday; 2000-03-01 is
    // reckoned with 2000 and gives 2488 % 7 = 3, Wednesday.
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

int days_in_month(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when 400 divides them: 2000 has a 29 February, 2100 has none.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Czech is tested apart from the catalogues, just as language_list names it apart. The match is
// exact, so "EN" or "en_US" does not pass for "en".
bool known_language(const std::string& code) {
    if (code == kCzech) return true;
    for (const Catalogue& c : catalogues())
        if (c.code == code) return true;
    return false;
}

// "cs, en".
std::string language_list() {
    // Starting with Czech lets each catalogue bring its own ", " in front, with no special case
    // for the first or last name.
    std::string out(kCzech);
    for (const Catalogue& c : catalogues()) out += ", " + std::string(c.code);
    return out;
}

}  // namespace

// All checks come before the first write to `out`, so a malformed text leaves the caller's value
// as it was. Without a fraction the hundredths are 0.
bool parse_clock(const std::string& text, WallClock& out) {
    // YYYY-MM-DDTHH:MM:SS[.cc]
    if (text.size() != 19 && text.size() != 22) return false;
    // The length test above has to come first: these fixed positions exist only in a text of 19 or
    // 22 characters.
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, cs = 0;
    if (!parse_int(text.substr(0, 4), 1980, 2999, y) || !parse_int(text.substr(5, 2), 1, 12, mo) ||
        !parse_int(text.substr(8, 2), 1, 31, d) || !parse_int(text.substr(11, 2), 0, 23, h) ||
        !parse_int(text.substr(14, 2), 0, 59, mi) || !parse_int(text.substr(17, 2), 0, 59, s))
        return false;
    // Needs `y` and `mo` already checked, since the month indexes a table. The test above lets any
    // day up to 31 through; this one refuses 2023-02-29 and 04-31.
    if (d > days_in_month(y, mo)) return false;
    // The fraction is a point and exactly two digits. ".5" makes 21 characters and has already
    // failed on length.
    if (text.size() == 22 && (text[19] != '.' || !parse_int(text.substr(20, 2), 0, 99, cs))) return false;
    out.date = Date{y, mo, d, weekday_of(y, mo, d)};
    out.time = TimeOfDay{static_cast<unsigned>(h), static_cast<unsigned>(mi), static_cast<unsigned>(s),
                         static_cast<unsigned>(cs)};
    return true;
}

// When an option is repeated, the later value replaces the earlier one. `program` decides whether
// the recording and the three voice settings are known at all; for any name but "korvel" they are
// reported as unknown options.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args, const std::string& program) {
    const bool game = program == "korvel";
    ParsedCommandLine r;
    // Overwrites whatever action was set before, so a mistake wins over an earlier --help: "--help
    // --bogus" ends as an error.
    auto fail = [&](const std::string& message) {
        r.action = ParsedCommandLine::Action::error;
        r.error = message;
        return r;
    };
    // The adapter option is no std::optional and starts as vga, so this flag is what tells an
    // explicit --adapter=vga from none given.
    bool adapter_given = false;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is too short for this branch and ends up among the parameters.
        if (!options_ended && a.size() > 1 && a[0] == '-' && a[1] != '-') {
            // Short options, bundled as -hv: -h is --help and every other letter is unknown, as an
            // unknown long option is (the game's own parameters start with /).
            for (const char c : a.substr(1)) {
                if (c == 'h') continue;
                const bool letter =
                    (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                // A letter or digit is named alone, so -hv complains of "-v". For any other byte
                // the whole argument is shown, as one byte cut out of a multi-byte UTF-8 character
                // would be unreadable.
                return fail("unknown option " + (letter ? std::string("-") + c : a));
            }
            // Reached only when all the letters were h. Parsing goes on, so a mistake further
            // along is still reported.
            r.action = ParsedCommandLine::Action::help;
            continue;
        }
        // Parameters may stand between options and keep their order. Once "--" has been seen
        // everything lands here, a second "--" included.
        if (options_ended || a.rfind("--", 0) != 0) {
            r.options.parameters.push_back(a);
            continue;
        }
        if (a == "--") {  // what follows is parameters, even where it starts with --
            options_ended = true;
            continue;
        }
        // Only the first '=' splits, so a value may contain more of them. Without one, `eq` is
        // npos and substr gives the whole argument.
        const auto eq = a.find('=');
        const std::string name = a.substr(0, eq);
        // A flag here is an option that does not take the next argument. --speech belongs to them
        // although it accepts =VALUE: "--speech espeak" leaves the engine automatic and passes
        // "espeak" on as a parameter.
        const bool flag = name == "--help" || name == "--version" || name == "--fullscreen" ||
                          name == "--speech" || name == "--text" || name == "--captions";
        const bool known = flag || name == "--scale" || name == "--printer" || name == "--transcript" ||
                           name == "--script" || name == "--clock" || name == "--adapter" ||
                           name == "--speech-wav" || name == "--dir" || name == "--lang" ||
                           (game && (name == "--record" || name == "--speech-rate" ||
                                     name == "--speech-pitch" || name == "--speech-volume"));
        if (!known) return fail("unknown option " + name);
        if (flag && eq != std::string::npos && name != "--speech") return fail(name + " takes no value");
        // A value after '=' or, without one, in the next argument.
        bool has_value = eq != std::string::npos;
        std::string value = has_value ? a.substr(eq + 1) : std::string();
        // The next argument is taken whatever it looks like: "--transcript --text" names a file
        // "--text". Advancing `i` keeps it from being parsed again as an option. At the end of the
        // line `has_value` stays false and `value` empty.
        if (!flag && !has_value && i + 1 < args.size()) {
            value = args[++i];
            has_value = true;
        }
        // True when the value is missing or empty, which covers both a trailing "--dir" and
        // "--dir=".
        auto needs_value = [&]() { return !has_value || value.empty(); };
        if (name == "--help") {
            r.action = ParsedCommandLine::Action::help;
        } else if (name == "--version") {
            // Help wins over version in either order: it overwrites a version set earlier, and
            // this test keeps a later --version from replacing it.
            if (r.action != ParsedCommandLine::Action::help) r.action = ParsedCommandLine::Action::version;
        } else if (name == "--scale") {
            int n = 0;
            // parse_int refuses an empty string, so a missing value gets the same message as a bad
            // one.
            if (!parse_int(value, 1, 16, n)) return fail("--scale needs a whole number from 1 to 16");
            r.options.scale = n;
        } else if (name == "--fullscreen") {
            r.options.fullscreen = true;
        } else if (name == "--text") {
            r.options.text = true;
        } else if (name == "--captions") {
            r.options.captions = true;
        } else if (name == "--printer") {
            // A bare "pdf:" names no file, so it counts as a missing target.
            if (needs_value() || value == "pdf:")
                return fail("--printer needs a target: a file, |COMMAND, pdf:FILE or lp");
            r.options.printer = value;
        } else if (name == "--transcript") {
            if (needs_value()) return fail("--transcript needs a file name");
            r.options.transcript = value;
        } else if (name == "--script") {
            if (needs_value()) return fail("--script needs a file name");
            r.options.script = value;
        } else if (name == "--dir") {
            if (needs_value()) return fail("--dir needs a folder (or xdg)");
            r.options.dir = value;
        } else if (name == "--record") {
            if (needs_value()) return fail("--record needs a file name");
            r.options.record = value;
        } else if (name == "--clock") {
            WallClock c;
            // `c` serves only as a check; the option keeps the text. run_program parses that text
            // again without looking at the result, which relies on this refusal.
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
        } else if (name == "--lang") {
            if (!known_language(value)) return fail("--lang needs one of " + language_list());
            r.options.lang = value;
        } else if (name == "--speech") {
            r.options.speech = true;
            // A bare --speech means auto, but "--speech=" has a value, the empty one, and is
            // refused below.
            if (!has_value || value == "auto") r.options.speech_engine = SpeechEngine::automatic;
            else if (value == "dispatcher") r.options.speech_engine = SpeechEngine::dispatcher;
            else if (value == "espeak") r.options.speech_engine = SpeechEngine::espeak;
            else return fail("--speech needs one of auto, dispatcher, espeak");
        } else if (name == "--speech-wav") {
            if (needs_value()) return fail("--speech-wav needs a file name");
            // Turns speech on by itself but leaves the engine choice alone.
            r.options.speech = true;
            r.options.speech_wav = value;
        } else if (name == "--speech-rate") {
            if (!parse_int(value, 80, 450, r.options.speech_rate))
                return fail("--speech-rate needs words a minute from 80 to 450");
            // Tells a rate of 175 that was asked for from the default 175; run_program hands the
            // flag on in VoiceSettings.
            r.options.speech_rate_given = true;
        } else if (name == "--speech-pitch") {
            if (!parse_int(value, 0, 99, r.options.speech_pitch))
                return fail("--speech-pitch needs a whole number from 0 to 99");
            r.options.speech_pitch_given = true;
        } else if (name == "--speech-volume") {
            if (!parse_int(value, 0, 100, r.options.speech_volume))
                return fail("--speech-volume needs a whole number from 0 to 100");
            r.options.speech_volume_given = true;
        }
    }
    // These checks apply to a real run only, so --help and --version still answer on a line whose
    // other options do not go together.
    if (r.action == ParsedCommandLine::Action::run && !r.options.script) {
        if (r.options.clock) return fail("--clock works only with --script");
        if (adapter_given) return fail("--adapter works only with --script");
    }
    if (r.action == ParsedCommandLine::Action::run && r.options.script && r.options.record)
        return fail("--record works only in a window run");
    if (r.action == ParsedCommandLine::Action::run && r.options.text) {
        if (r.options.script) return fail("--text does not go with --script");
        if (r.options.speech_wav) return fail("--text does not go with --speech-wav");
    }
    return r;
}

std::string usage_line(const std::string& program) {
    // The viewer takes no parameters of its own.
    return "Usage: " + program + (program == "korvel" ? " [OPTION]... [PARAMETER]..." : " [OPTION]...");
}

// The parts are appended in display order, and each ends in a newline because run_program prints
// the result as it is. The ranges and defaults are literals here and have to match the parser's
// limits and the initial values in RunOptions.
std::string usage_text(const std::string& program) {
    const bool game = program == "korvel";
    std::string text = usage_line(program) +
                       "\n\nOptions (a value follows = or comes as the next argument; -- ends them):\n";
    text +=
        "  -h, --help             show this help and exit\n"
        "  --version              show the version and exit\n"
        "  --scale=N              window size as a whole multiple of 640x480\n"
        "                         (default: the largest that fits the desktop)\n"
        "  --fullscreen           start in full screen (Alt+Enter toggles it)\n";
    text += game ? "  --text                 play in the terminal as lines of text (for a braille\n"
                   "                         display or a console screen reader): what the\n"
                   "                         speech would say is printed, keys are read from\n"
                   "                         the terminal; F8 prints the screen again, F5 the\n"
                   "                         last line; needs no display\n"
                   "  --captions             show each sound and beep as a caption under the\n"
                   "                         picture (a line with --text)\n"
                 : "  --text                 print the map in the terminal as rows of text\n"
                   "  --captions             taken as the game takes it; the map has no sounds\n";
    if (game) {
        text +=
            "  --printer=TARGET       where printouts go: a file they are appended to,\n"
            "                         |COMMAND to pipe them into, pdf:FILE for a PDF\n"
            "                         page, lp for the print queue (default: /dev/lp0\n"
            "                         if it is a printer, else a PDF\n"
            "                         trasa-YYYYMMDD-HHMMSS.pdf in the game's folder,\n"
            "                         route-YYYYMMDD-HHMMSS.pdf in English runs;\n"
            "                         none when headless)\n";
    } else {
        text +=
            "  --printer=TARGET       taken as the game takes it, so that one command line\n"
            "                         serves both; the viewer prints nothing\n";
    }
    text +=
        "  --transcript=FILE      write every text, tone, sound cue and screenshot\n"
        "                         to FILE as the program runs\n";
    text += game ? "  --dir=DIR              the game's folder (default: the current folder);\n"
                   "                         --dir=xdg is $XDG_DATA_HOME/korvel\n"
                   "                         (~/.local/share/korvel), made if missing\n"
                   "  --record=FILE          window runs: write what the player does to FILE\n"
                   "                         as a script that --script replays\n"
                 : "  --dir=DIR              the folder screenshots are saved in (default:\n"
                   "                         the current folder); --dir=xdg is the game's,\n"
                   "                         $XDG_DATA_HOME/korvel\n";
    text +=
        "  --script=FILE          run headless, taking input from the script FILE\n"
        "  --clock=YYYY-MM-DDTHH:MM:SS[.cc]\n"
        "                         headless only: start of the virtual clock\n"
        "                         (default 1993-12-21T10:00:00.00)\n"
        "  --adapter=vga|ega|mcga|cga|none\n"
        "                         headless only: the display adapter reported\n"
        "                         (default vga)\n"
        "  --lang=cs|en           the language of every text and of the speech\n"
        "                         (default: Czech, or English where LANGUAGE,\n"
        "                         LC_ALL, LC_MESSAGES or LANG asks for it in a\n"
        "                         window run; --script runs are Czech unless\n"
        "                         --lang says)\n"
        "  --speech[=auto|dispatcher|espeak]\n"
        "                         read the screen aloud; F5 repeats (Shift+F5 steps\n"
        "                         back), F6 says the ways and actions here, F7 what\n"
        "                         you carry, F8 the screen again; auto (default)\n"
        "                         speaks through speech-dispatcher in a window when\n"
        "                         it runs, with the screen reader's voice, else\n"
        "                         with the built-in espeak-ng\n"
        "  --speech-wav=FILE      --speech, and write all the speech of the run to\n"
        "                         FILE (WAV)\n";
    // Kept to the game, as the parser knows these three options only there.
    if (game) {
        text +=
            "  --speech-rate=WPM      the speech's pace, 80 to 450 words a minute\n"
            "                         (default 175); Ctrl+Up and Ctrl+Down change it\n"
            "                         while playing, Ctrl alone silences the speech\n"
            "  --speech-pitch=N       the voice's pitch, 0 to 99 (default 50)\n"
            "  --speech-volume=N      the voice's loudness, 0 to 100 (default 100)\n";
    }
    if (game) {
        text +=
            "\nGame parameters (any of the first four): /M mouse, /B skip the opening screens,\n"
            "/S screen saver, colours /MONO /Z /MZ /C /F /H /SM /SC /SF.\n"
            "\nFiles, all in the game's folder: korvel.cfg (the move log), saved positions\n"
            "(named as typed), screenshots korvel-YYYYMMDD-HHMMSS.png (F12), printouts\n"
            "trasa-*.pdf (route-*.pdf in English runs), and the sound files uvod.voc\n"
            "silnice.wav wenby.wav kasel.wav ptaci.wav ding.wav trh.snd vystrel.snd\n"
            "vybuch.snd (else the installed set is played). File names given to options\n"
            "are taken from the folder the program was started in.\n";
    } else {
        text +=
            "\nThe viewer takes no parameters. Any key closes the map, except F12, which saves\n"
            "a screenshot korvel-YYYYMMDD-HHMMSS.png.\n";
    }
    return text;
}

// The build gives the version, the licence and what it was built with.
#ifndef KORVEL_VERSION
#define KORVEL_VERSION "0"
#endif
#ifndef KORVEL_LICENSE
// Each of these macros has to expand to a quoted string literal, since version_text joins them to
// their neighbours by adjacency.
#define KORVEL_LICENSE "unknown"
#endif
#ifndef KORVEL_COPYRIGHT
#define KORVEL_COPYRIGHT "the korvel developers"
#endif
#ifndef KORVEL_BUILD
#define KORVEL_BUILD "unknown"
#endif

std::string version_text(const std::string& program) {
    // Ends without a newline, unlike usage_text; run_program adds it when printing.
    return program + " " KORVEL_VERSION "\nCopyright (C) " KORVEL_COPYRIGHT "\nLicence: " KORVEL_LICENSE
                     "\n  the code, its documentation, sounds and icon: MIT;\n"
                     "  the game's texts may be copied and passed on freely, neither sold nor changed"
                     "\nBuild: " KORVEL_BUILD;
}

}  // namespace platform
