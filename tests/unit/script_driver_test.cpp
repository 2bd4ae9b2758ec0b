// The headless script driver's rules of time and order, driven through the machine as the game would.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/printing/printer.h"
#include "platform/startup/options.h"

namespace {

// A machine on the headless backend, fed by a script. Nothing runs by itself: the script moves on
// as the test looks for keys, polls the mouse or lets time pass, so the order of those calls is
// what each test is about.
struct Driver {
    std::unique_ptr<platform::Machine> m;
    explicit Driver(const std::string& script, const char* clock = platform::kDefaultClock) {
        auto parsed = platform::parse_script(script);
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor. A script that does not parse therefore fails the test, but the machine is
        // still built.
        EXPECT_EQ(parsed.error, "");
        platform::WallClock start;
        platform::parse_clock(clock, start);
        m = std::make_unique<platform::Machine>(
            std::make_unique<platform::HeadlessBackend>(parsed.commands, start, platform::Adapter::vga),
            nullptr, platform::Transcript{});
    }
    // Virtual time, counted from 0 whatever the starting clock, so the tests can compare exact
    // values.
    std::int64_t ms() { return m->backend().ticks_ms(); }
    // Gives -1 while the machine is still running, which keeps "did not end" apart from an end
    // with code 0. It relies on `f` returning normally after the machine has ended.
    int exit_code_of(const std::function<void()>& f) {
        f();
        return m->ended() ? m->exit_code() : -1;
    }
};

}  // namespace

TEST(ScriptDriver, KeysAreTakenBeforeTheNextLineRuns) {
    Driver d("key Down\ntype ab\n");
    // The look makes the driver run the first line, and it goes no further while codes are in the
    // buffer.
    EXPECT_TRUE(d.m->key_pressed());
    EXPECT_EQ(d.m->key_buffer().size(), 2u);  // the extended key only; "type" waits until it is taken
    // An extended key arrives as two codes, a 0 and then the scan code, here 80 for Down, so it
    // takes two reads.
    EXPECT_EQ(d.m->read_key(), 0);
    EXPECT_EQ(d.m->read_key(), 80);
    EXPECT_TRUE(d.m->key_pressed());
    EXPECT_EQ(d.m->key_buffer().size(), 2u);  // typed ahead, all at once
    EXPECT_EQ(d.m->read_key(), 'a');
    EXPECT_EQ(d.m->read_key(), 'b');
    // The buffer is empty and no line is left, so this look ends the machine.
    EXPECT_EQ(d.exit_code_of([&] { d.m->key_pressed(); }), 0);  // over: ends as a window close
}

TEST(ScriptDriver, WaitAdvancesTenMillisecondsPerLookAndJumpsOnABlockingRead) {
    Driver d("wait 100\nkey x\n");
    d.m->key_pressed();  // runs the wait
    // The look that meets the wait costs no time itself; the ten milliseconds a look start with
    // the next one, hence 20 after two more.
    EXPECT_EQ(d.ms(), 0);
    d.m->key_pressed();
    d.m->key_pressed();
    EXPECT_EQ(d.ms(), 20);
    // Nothing is in the buffer, so the read blocks: the clock jumps over the remaining 80 ms and
    // the key line runs at 100.
    EXPECT_EQ(d.m->read_key(), 'x');
    EXPECT_EQ(d.ms(), 100);
}

TEST(ScriptDriver, APauseSpanningTheEndOfAWaitIsSplitForTheShotsAfterIt) {
    const auto dir = std::filesystem::temp_directory_path() / "korvel-driver-test";
    std::filesystem::create_directories(dir);
    const auto shot = (dir / "mid.png").string();
    // A picture left over from a run that broke off would make the check after the first pause
    // fail.
    std::filesystem::remove(shot);
    Driver d("wait 1000\nshot " + shot + "\nkey x\n");
    // Starts the wait at 0 ms, so it is due to end at 1000.
    d.m->key_pressed();
    // Ends at 400 ms, inside the wait, so the shot must not have been taken yet.
    d.m->delay(400);
    EXPECT_FALSE(std::filesystem::exists(shot));
    d.m->delay(5000);  // crosses the end of the wait at 1000 ms
    EXPECT_TRUE(std::filesystem::exists(shot));
    // 400 + 5000: stopping at 1000 ms for the shot neither lengthens nor shortens the pause.
    EXPECT_EQ(d.ms(), 5400);
    std::filesystem::remove_all(dir);
}

TEST(ScriptDriver, ClickReleasesAfterTheProgramPolledItDown) {
    Driver d("click 100 120\nkey x\n");
    // Starts the mouse driver; before that, mouse lines in a script have no effect.
    d.m->mouse_reset();
    d.m->mouse_set_x_range(1, 635);
    // No look for a key came before, so it is the poll itself that runs the click line and sees
    // the button down.
    auto s = d.m->mouse_poll();
    EXPECT_TRUE(s.left);
    EXPECT_EQ(s.x, 100);
    EXPECT_EQ(s.y, 120);
    // The first look after the poll releases the button; the next line waits for the look after it,
    // so the program acts on the click before the line runs.
    EXPECT_FALSE(d.m->key_pressed());
    // Read from the driver's state and not by another poll, which would be one more step for the
    // script to react to.
    EXPECT_FALSE(d.m->mouse().left);
    EXPECT_TRUE(d.m->key_pressed());
    EXPECT_EQ(d.m->read_key(), 'x');
}

TEST(ScriptDriver, MouseLinesBeforeTheDriverStartsHaveNoEffect) {
    Driver d("mouse 10 10\npress\nkey x\n");
    // With the driver not started, neither mouse line waits for a poll, so a single look passes
    // both and reaches the key.
    EXPECT_TRUE(d.m->key_pressed());
    EXPECT_FALSE(d.m->mouse().left);
    EXPECT_EQ(d.m->read_key(), 'x');
}

TEST(ScriptDriver, TheDriversRangeStillAppliesToScriptedMoves) {
    Driver d("mouse 0 479\nkey x\n");
    d.m->mouse_reset();
    d.m->mouse_set_x_range(1, 635);
    d.m->mouse_set_y_range(1, 470);
    // Both coordinates are outside the range and are brought to its nearest edge: x 0 becomes 1, y
    // 479 becomes 470.
    const auto s = d.m->mouse_poll();
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 470);
}

TEST(ScriptDriver, AKeyReadThatCanNeverBeAnsweredStopsWithExitCodeTwo) {
    Driver d("mouse 10 10\nkey x\n");
    d.m->mouse_reset();
    d.m->key_pressed();  // the mouse line runs; the key waits for a poll that never comes
    // A blocking read never polls the mouse, and the key line waits for a poll, so neither side
    // could go on. The driver ends the machine with 2, distinct from the 0 of a close or of a
    // script that has run out.
    EXPECT_EQ(d.exit_code_of([&] { d.m->read_key(); }), 2);
}

TEST(ScriptDriver, CloseEndsWithExitCodeZero) {
    Driver d("close\nkey x\n");
    // The close takes effect although a key line still follows it.
    EXPECT_EQ(d.exit_code_of([&] { d.m->key_pressed(); }), 0);
}

TEST(ScriptDriver, TheVirtualClockCarriesOverMidnight) {
    Driver d("key x\n", "1993-12-31T23:59:59.50");
    // 59.50 s plus 0.60 s is 60.10 s, which leaves 10 hundredths and carries through minute, hour,
    // day, month and year.
    d.m->delay(600);
    const auto t = d.m->time_of_day();
    const auto date = d.m->date();
    EXPECT_EQ(t.hour, 0u);
    EXPECT_EQ(t.second, 0u);
    EXPECT_EQ(t.hundredths, 10u);
    EXPECT_EQ(date.year, 1994);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 1);
    // Weekdays count from Sunday as 0.
    EXPECT_EQ(date.weekday, 6);  // a Saturday
}

TEST(ScriptParser, MalformedLinesAreNamed) {
    struct Case {
        const char* script;
        // Only the beginning of the message is compared; the rest may be worded freely.
        const char* starts;
    };
    for (const Case c : {Case{"key Enter\nfrobnicate\n", "line 2: unknown command"},
                         Case{"key NoSuchKey\n", "line 1: unknown key"}, Case{"wait soon\n", "line 1: wait"},
                         Case{"# fine\n\nclick 1\n", "line 3: click"}, Case{"type\n", "line 1: type"},
                         Case{"shot\n", "line 1: shot"}, Case{"press now\n", "line 1: press"}}) {
        const auto parsed = platform::parse_script(c.script);
        // A search backwards from position 0 can match only there, so this tests for a prefix.
        EXPECT_EQ(parsed.error.rfind(c.starts, 0), 0u) << parsed.error;
        // One bad line voids the whole script: the valid "key Enter" before the unknown command is
        // not kept either.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(ScriptParser, KeysAndTextBecomeKeyBufferCodes) {
    // A # directly after `key` is the key itself, while one after a key name starts a comment. The
    // two spaces inside the typed text must survive.
    const auto parsed =
        platform::parse_script("key #\nkey á\nkey F10\nkey a # comment\ntype N á  x\nkey Space\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 6u);
    EXPECT_EQ(parsed.commands[0].codes, "#");
    EXPECT_EQ(parsed.commands[1].codes, "\xa0");
    // The length is given because the code starts with a zero byte, at which a plain literal would
    // end; 0x44 is the scan code of F10.
    EXPECT_EQ(parsed.commands[2].codes, std::string("\0\x44", 2));
    EXPECT_EQ(parsed.commands[3].codes, "a");
    EXPECT_EQ(parsed.commands[4].codes, "N \xa0  x");
    EXPECT_EQ(parsed.commands[5].codes, " ");
}

TEST(ScriptParser, CommandsComeBackAsWrittenFromTheirCompactForm) {
    // Longer than 255, so a length kept in one byte would not do. The coordinates of 100000
    // likewise exceed 16 bits, and the wait of 86400000 exceeds 24.
    const std::string long_text(300, 'x');
    const auto parsed = platform::parse_script(
        "key Down\n\n# gap\nclick -100000 100000\nwait 86400000\n\n\n\nmouse 0 -1\n"
        "type " +
        long_text + "\nshot out/a.png\npress\nrelease\nclose\n");
    ASSERT_EQ(parsed.error, "");
    using K = platform::ScriptCommand::Kind;
    struct Want {
        K kind;
        int line;
        std::string codes;
        int x, y;
        long ms;
        std::string path;
    };
    // Fields a command does not use must read back as zero or empty, so nothing may linger from
    // the command read before it.
    const Want want[] = {
        {K::key, 1, std::string("\0\x50", 2), 0, 0, 0, ""},
        {K::click, 4, "", -100000, 100000, 0, ""},
        {K::wait, 5, "", 0, 0, 86400000, ""},
        {K::mouse, 9, "", 0, -1, 0, ""},
        {K::type, 10, long_text, 0, 0, 0, ""},
        {K::shot, 11, "", 0, 0, 0, "out/a.png"},
        {K::press, 12, "", 0, 0, 0, ""},
        {K::release, 13, "", 0, 0, 0, ""},
        {K::close, 14, "", 0, 0, 0, ""},
    };
    ASSERT_EQ(parsed.commands.size(), std::size(want));
    // Starts at the first command; each read moves it past the one returned.
    platform::Script::Cursor at;
    for (const Want& w : want) {
        // Fatal, so that a list that ends early is not read past its end.
        ASSERT_FALSE(parsed.commands.at_end(at));
        const auto c = parsed.commands.read(at);
        EXPECT_EQ(c.kind, w.kind) << w.line;
        EXPECT_EQ(c.line, w.line);
        EXPECT_EQ(c.codes, w.codes) << w.line;
        EXPECT_EQ(c.x, w.x) << w.line;
        EXPECT_EQ(c.y, w.y) << w.line;
        EXPECT_EQ(c.ms, w.ms) << w.line;
        EXPECT_EQ(c.path, w.path) << w.line;
    }
    // The cursor has to be at the end exactly after the last command, with no stray bytes behind
    // it.
    EXPECT_TRUE(parsed.commands.at_end(at));
}

TEST(ScriptParser, ATypicalScriptTakesAFewBytesACommand) {
    std::string text;
    // Five kinds of line in turn, 2000 of each, so the limit below is an average: 80000 bytes for
    // the whole script.
    for (int i = 0; i < 10000; ++i)
        text += std::vector<std::string>{"key Down\n", "wait 250\n", "click 570 440\n", "type abc\n",
                                         "shot s.png\n"}[i % 5];
    const auto parsed = platform::parse_script(text);
    ASSERT_EQ(parsed.commands.size(), 10000u);
    EXPECT_LE(parsed.commands.stored_bytes(), 10000u * 8);
}

TEST(ScriptParser, TheCommandWordEndsAtAnyWhitespace) {
    // Tabs separate words as spaces do, and the last line also has whitespace before and after its
    // command.
    const auto parsed = platform::parse_script("key\tEnter\nwait\t100\nclick\t1\t2\ntype\tab\n\tclose\v\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 5u);
    EXPECT_EQ(parsed.commands[0].codes, "\r");
    EXPECT_EQ(parsed.commands[1].ms, 100);
    EXPECT_EQ(parsed.commands[2].y, 2);
    EXPECT_EQ(parsed.commands[3].codes, "ab");
    EXPECT_EQ(parsed.commands[4].kind, platform::ScriptCommand::Kind::close);
}

TEST(ScriptParser, BytesThatAreNoUtf8AreAnErrorNamingTheLine) {
    struct Case {
        std::string script;
        std::string error;
    };
    // Messages are compared whole here: the bytes that are not UTF-8 appear as \x escapes, the
    // readable text around them as it is.
    for (const Case& c : {
             Case{"key a\nkey \xc0\xaf\n", "line 2: not UTF-8: key \\xc0\\xaf"},        // an overlong '/'
             Case{"type a\xed\xa0\x80\n", "line 1: not UTF-8: type a\\xed\\xa0\\x80"},  // a surrogate
             Case{"key \xf4\x90\x80\x80\n", "line 1: not UTF-8: key \\xf4\\x90\\x80\\x80"},  // past U+10FFFF
             Case{"key a\n# \xe2\x82\n", "line 2: not UTF-8: # \\xe2\\x82"},  // cut short, in a comment too
             Case{"key \x80\n", "line 1: not UTF-8: key \\x80"},
         }) {
        const auto parsed = platform::parse_script(c.script);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_TRUE(parsed.commands.empty());
    }
    // The counterpart: well-formed letters beyond ASCII are accepted.
    EXPECT_EQ(platform::parse_script("key á\ntype žluťoučký\n").error, "");
}

TEST(ScriptParser, AnErrorShowsAtMostEightyCharactersWithControlCodesEscaped) {
    const std::string word(200, 'w');
    // An escape character followed by [2J clears many terminals; written as \x1b it is only shown.
    EXPECT_EQ(platform::parse_script("frob\x01nicate\x1b[2J\n").error,
              "line 1: unknown command: frob\\x01nicate\\x1b[2J");
    EXPECT_EQ(platform::parse_script(word + "\n").error,
              "line 1: unknown command: " + word.substr(0, 80) + "...");
    // Characters, not bytes: 80 two-byte letters are shown whole.
    std::string letters;
    // 100 letters make 200 bytes. A cut after 80 bytes would show 40 of them, while 80 characters
    // take 160 bytes.
    for (int i = 0; i < 100; ++i) letters += "á";
    EXPECT_EQ(platform::parse_script(letters + "\n").error,
              "line 1: unknown command: " + letters.substr(0, 80 * 2) + "...");
    // 70 << 10 is 71680 bytes, over the limit of 65536 for a line.
    EXPECT_NE(platform::parse_script(std::string(70 << 10, 'a') + "\n").error.find("longer than 64 KiB"),
              std::string::npos);
}

TEST(CommandLine, LongOptionsComeOutFirstAndTheRestStaysInOrder) {
    const auto r = platform::parse_command_line({"/M", "--script=s.txt", "/B", "--adapter=ega",
                                                 "--clock=1993-03-05T09:05:03", "x", "--transcript=t",
                                                 "--speech-wav=w.wav"});
    // Fatal, because the optional values are dereferenced below and may be empty if parsing
    // failed.
    ASSERT_EQ(r.action, platform::ParsedCommandLine::Action::run);
    EXPECT_EQ(r.options.parameters, (std::vector<std::string>{"/M", "/B", "x"}));
    EXPECT_EQ(r.options.adapter, platform::Adapter::ega);
    EXPECT_EQ(*r.options.script, "s.txt");
    EXPECT_EQ(*r.options.transcript, "t");
    EXPECT_TRUE(r.options.speech);  // the WAV of the speech needs the speech
    EXPECT_EQ(*r.options.speech_wav, "w.wav");
}

TEST(CommandLine, BadOptionsAreErrors) {
    // The list takes its type from the first element, so that one is spelled out and the others
    // can be bare braces. 1993-02-30 has the right form but is no day of the calendar; the next
    // clock has a space for the T and lacks the seconds.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--frobnicate"},
                                                 {"--scale=0"},
                                                 {"--scale=x"},
                                                 {"--adapter=hercules"},
                                                 {"--clock=1993-02-30T10:00:00"},
                                                 {"--clock=1993-12-21 10:00"},
                                                 {"--printer="},
                                                 {"--printer=pdf:"},
                                                 {"--speech=yes"},
                                                 {"--speech-wav="},
                                                 {"--clock=1993-12-21T10:00:00"} /* headless only */,
                                                 {"--dir="},
                                                 {"--record="},
                                                 {"--record=r.txt", "--script=s.txt"} /* window only */,
                                                 {"--help=x"},
                                                 {"--fullscreen=1"},
                                                 {"--scale"} /* its value missing at the end */}) {
        EXPECT_EQ(platform::parse_command_line(args).action, platform::ParsedCommandLine::Action::error)
            << args[0];
    }
    EXPECT_EQ(platform::parse_command_line({"--help"}).action, platform::ParsedCommandLine::Action::help);
    EXPECT_EQ(platform::parse_command_line({"--version"}).action,
              platform::ParsedCommandLine::Action::version);
}

// A single hyphen starts short options: -h alone is known, bundled or not; the game's parameters start
// with a slash, and a lone hyphen or anything after -- is a parameter.
TEST(CommandLine, ShortOptionsOtherThanHelpAreUnknown) {
    using Action = platform::ParsedCommandLine::Action;
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string error;
    };
    // In a bundle the letters are judged one by one: -hv is an error that names v although h is
    // known, while -hh is still help.
    for (const Case& c :
         {Case{{"-v"}, Action::error, "unknown option -v"}, Case{{"-V"}, Action::error, "unknown option -V"},
          Case{{"/M", "-x"}, Action::error, "unknown option -x"},
          Case{{"-hv"}, Action::error, "unknown option -v"},
          Case{{"-h\x1b"}, Action::error, "unknown option -h\x1b"}, Case{{"-hh"}, Action::help, ""},
          Case{{"-"}, Action::run, ""}, Case{{"--", "-v"}, Action::run, ""}}) {
        const auto r = platform::parse_command_line(c.args);
        EXPECT_EQ(r.action, c.action) << c.args.back();
        EXPECT_EQ(r.error, c.error) << c.args.back();
    }
    EXPECT_EQ(platform::parse_command_line({"-v"}, "citymap").error, "unknown option -v");
    // The double hyphen itself is dropped and does not appear among the parameters.
    EXPECT_EQ(platform::parse_command_line({"--", "-v"}).options.parameters, std::vector<std::string>{"-v"});
}

TEST(CommandLine, TheGameFolderAndTheRecorderAreTheGamesOptions) {
    // The second argument names the program, and with it the options it accepts. Although -h asks
    // for help, the other options are still parsed and filled in.
    const auto game = platform::parse_command_line({"--dir=xdg", "--record=r.txt", "/M", "-h"}, "korvel");
    EXPECT_EQ(game.action, platform::ParsedCommandLine::Action::help);  // -h is --help
    EXPECT_EQ(*game.options.dir, "xdg");
    EXPECT_EQ(*game.options.record, "r.txt");
    EXPECT_EQ(game.options.parameters, std::vector<std::string>{"/M"});
    // The same option that the game accepts is an error for the viewer.
    EXPECT_EQ(platform::parse_command_line({"--record=r.txt"}, "citymap").action,
              platform::ParsedCommandLine::Action::error);
    const auto viewer = platform::parse_command_line({"--dir", "shots"}, "citymap");
    ASSERT_EQ(viewer.action, platform::ParsedCommandLine::Action::run);  // the viewer's screenshots' folder
    EXPECT_EQ(*viewer.options.dir, "shots");
}

TEST(CommandLine, AValueMayComeAsTheNextArgumentAndDoubleDashEndsTheOptions) {
    // --fullscreen takes no value, so the -- after it is not swallowed as one. Behind the --,
    // "--scale=3" is an ordinary parameter and the scale stays 2.
    const auto r = platform::parse_command_line(
        {"--scale", "2", "/M", "--transcript", "t.txt", "--fullscreen", "--", "--scale=3", "/B"});
    ASSERT_EQ(r.action, platform::ParsedCommandLine::Action::run) << r.error;
    EXPECT_EQ(r.options.scale, 2);
    EXPECT_EQ(*r.options.transcript, "t.txt");
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_EQ(r.options.parameters, (std::vector<std::string>{"/M", "--scale=3", "/B"}));
    EXPECT_EQ(platform::parse_command_line({"--help=x"}).error, "--help takes no value");
}

TEST(CommandLine, TheHelpFitsAnEightyColumnTerminal) {
    for (const char* program : {"korvel", "citymap"}) {
        const std::string help = platform::usage_text(program);
        std::size_t from = 0;
        // Walks from line break to line break and measures the text between, without the break
        // itself, so 79 characters is the longest line that passes.
        for (std::size_t end; (end = help.find('\n', from)) != std::string::npos; from = end + 1)
            EXPECT_LT(end - from, 80u) << program << ": " << help.substr(from, end - from);
    }
}

// The recorder writes each key by the name the driver takes back: every code a window can deliver has one.
TEST(ScriptParser, EveryKeyAWindowDeliversHasANameThatReadsBack) {
    // Control keys and the space are listed by hand, since the loop below begins at 33, the first
    // visible character.
    std::vector<std::string> codes = {"\r", "\x1b", "\b", "\t", " "};
    for (int c = 33; c < 256; ++c)
        if (c != 127) codes.push_back(std::string(1, static_cast<char>(c)));
    // Each of these becomes two codes, a zero and the scan code. The braces build the string from
    // characters; a literal starting with \0 would come out empty.
    for (int scan : {59, 68, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 133, 134})
        codes.push_back(std::string{'\0', static_cast<char>(scan)});
    for (const std::string& c : codes) {
        const std::string name = platform::key_name(c);
        ASSERT_FALSE(name.empty()) << int(static_cast<unsigned char>(c.back()));
        // The name goes through the parser and must give the same codes again. This includes #,
        // which would be lost if it were taken for a comment.
        const platform::ParsedScript parsed = platform::parse_script("key " + name + "\n");
        ASSERT_EQ(parsed.commands.size(), 1u) << name;
        EXPECT_EQ(parsed.commands[0].codes, c) << name;
    }
    // The round trip would pass with whatever names both sides agree on, so a few are fixed here.
    EXPECT_EQ(platform::key_name(" "), "Space");
    EXPECT_EQ(platform::key_name(std::string{'\0', 80}), "Down");
    EXPECT_EQ(platform::key_name("\xa0"), "á");
    EXPECT_EQ(platform::key_name(std::string{'\0', 1}), "");  // no key a script can press
}
