// The text intro, the graphics start-up and its refusals, and the command line, as a player meets them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "harness.h"

using harness::Sandbox;

namespace {

// Starts the two built programs as child processes in sandbox folders and judges them by exit
// code, printed text and the files they leave. Scripted runs go through Sandbox::run, whose result
// holds the output and the transcript. Tests that need their own environment or redirections build
// a shell command that first enters the sandbox folder, run it with shell_exit, and read the
// redirected files back through a harness::Run given only its dir. Across these tests 1 means
// stopped at the intro or refused graphics, 2 a refused option or script, and 0 a normal end.
const char* const kIntroLines[] = {
    "             Prave jsi spustil logickou textovou hru KORVEL.",
    "Program je napsan pouze pro pocitace s VGA kartou a barevnym VGA monitorem !",
    "Cekam na stisk ktere-koli klavesy, pro prepnuti do grafickeho modu programu.",
    "Stiskem klavesy Q prerusite program.",
};

// std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives as 512 and
// has to be unpacked. A shell that did not exit normally gives -1, a value no test here expects,
// so it fails the comparison.
int shell_exit(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Intro, QEndsTheProgramBeforeGraphics) {
    for (const char* program : {KORVEL_BIN, CITYMAP_BIN}) {
        for (const char* key : {"q", "Q"}) {
            Sandbox box;
            const auto r = box.run(program, std::string("key ") + key + "\n");
            EXPECT_EQ(r.exit_code, 1) << program << " " << key;
            // The position carries over from one search to the next, so the lines must appear in
            // this order. A missing line leaves npos here, and the searches after it then fail
            // too.
            std::size_t at = 0;
            for (const char* line : kIntroLines) {
                at = r.out.find(line, at);
                EXPECT_NE(at, std::string::npos) << line;
            }
            EXPECT_NE(r.out.find("\n\nProgram prerusen.\n", at), std::string::npos);
            EXPECT_FALSE(r.has("mode graphics"));
            EXPECT_FALSE(box.dir().empty());
            EXPECT_FALSE(r.exists("korvel.cfg"));
        }
    }
}

TEST(Intro, AnyOtherKeyStartsGraphicsExtendedKeysReadWhole) {
    // Down and F10 are extended keys that send two codes, while Enter and x send one; all four
    // must get past the intro.
    for (const char* key : {"Down", "F10", "Enter", "x"}) {
        Sandbox box;
        // A key after the extended one proves both of its codes were read at the intro.
        const auto r = box.run(CITYMAP_BIN, std::string("key ") + key + "\nkey z\n");
        EXPECT_EQ(r.exit_code, 0) << key;
        EXPECT_TRUE(r.has("mode graphics")) << key;
        EXPECT_EQ(r.transcript.back(), "exit 0");
    }
}

TEST(GraphicsStartup, OnlyVgaIsAccepted) {
    struct Case {
        const char* adapter;
        const char* line1;
        const char* line2;
    };
    // The first three adapters are recognised and named in the refusal. With none there is no
    // driver to install, so both lines differ, down to "Program prerusen." without "je".
    for (const Case c :
         {Case{"ega", "Program neni napsan pro tvoji grafickou kartu EGA, ale pouze pro VGA !",
               "Program je prerusen."},
          Case{"cga", "Program neni napsan pro tvoji grafickou kartu CGA, ale pouze pro VGA !",
               "Program je prerusen."},
          Case{"mcga", "Program neni napsan pro tvoji grafickou kartu MCGA, ale pouze pro VGA !",
               "Program je prerusen."},
          Case{"none", "Nelze nainstalovat ovladac grafiky.", "Program prerusen."}}) {
        for (const char* program : {KORVEL_BIN, CITYMAP_BIN}) {
            Sandbox box;
            const auto r = box.run(program, "key Enter\n", {std::string("--adapter=") + c.adapter});
            EXPECT_EQ(r.exit_code, 1) << c.adapter;
            // Both lines are searched for as one string, so nothing may be printed between them.
            EXPECT_NE(r.out.find(std::string(c.line1) + "\n" + c.line2 + "\n"), std::string::npos) << r.out;
            EXPECT_FALSE(r.has("mode graphics"));
        }
    }
}

TEST(GraphicsStartup, NoDisplayAtAllIsReportedLikeAModeThatCannotBeSet) {
    Sandbox box;
    // LC_ALL and LC_MESSAGES outrank LANG, so they are cleared for LANG=C to take effect. Standard
    // input is empty, and the end of input at the intro counts as a key other than Q, which is why
    // the graphics start is reached at all.
    const std::string cmd =
        "cd '" + box.dir().string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "
        "SDL_VIDEODRIVER=none '" +
        KORVEL_BIN + "' </dev/null >out.txt 2>err.txt";
    EXPECT_EQ(shell_exit(cmd), 1);
    harness::Run r;
    r.dir = box.dir();
    const std::string out = r.file("out.txt");
    EXPECT_NE(
        out.find(
            "Stiskem klavesy Q prerusite program.\nNelze nainstalovat ovladac grafiky.\nProgram prerusen.\n"),
        std::string::npos)
        << out;
}

TEST(CommandLine, AScriptThatCannotBeReadOrIsOverItsBoundsIsRefusedBeforeAnythingHappens) {
    struct Case {
        std::string script;  // the --script value, in the run's directory
        std::string error;
    };
    // /dev/zero has neither a line end nor a file end, so the read has to stop at the line limit
    // by itself.
    for (const Case& c : {Case{"folder", "cannot read the script folder: Is a directory"},
                          Case{"/dev/zero", "script /dev/zero, line 1: longer than 64 KiB"},
                          Case{"long-line", "script long-line, line 2: longer than 64 KiB"},
                          Case{"huge", "script huge is larger than 64 MiB"}}) {
        Sandbox box;
        std::filesystem::create_directory(box.dir() / "folder");
        // 65 << 10 is 66560 characters, and with the # the line has 66561 bytes, over the 65536
        // allowed. It stands second, after a valid key line, to show that the key is not played
        // before the whole script has been accepted.
        box.write("long-line", "key Enter\n#" + std::string(65 << 10, 'x') + "\n");
        box.write("huge", "");
        // One byte past the limit: 67108864 + 1. The file must exist before it can be resized,
        // hence the empty write above.
        std::filesystem::resize_file(box.dir() / "huge", (64u << 20) + 1);  // sparse: nothing is written
        // If the program kept reading, timeout would end it with 124 instead of the expected 2.
        const std::string cmd = "cd '" + box.dir().string() + "' && timeout 20 '" + KORVEL_BIN +
                                "' --script=" + c.script + " --transcript=t.txt >out.txt 2>err.txt";
        EXPECT_EQ(shell_exit(cmd), 2) << c.script;
        harness::Run r;
        r.dir = box.dir();
        EXPECT_EQ(r.file("err.txt"), "korvel: " + c.error + "\n");
        EXPECT_EQ(r.file("t.txt"), "");
        EXPECT_EQ(r.file("out.txt"), "");
    }
}

TEST(CommandLine, AScriptCanComeThroughAPipe) {
    Sandbox box;
    box.write("s", "key Enter\nkey Down\n");
    const std::string cmd = "cd '" + box.dir().string() + "' && '" + KORVEL_BIN +
                            "' --script=/dev/stdin /B <s >out.txt 2>err.txt";
    EXPECT_EQ(shell_exit(cmd), 0);
    harness::Run r;
    r.dir = box.dir();
    // The log opens with the start place 16 5 1, and Down adds one to the second number, giving 16
    // 6 1. Each entry ends in CR LF.
    EXPECT_EQ(r.file("korvel.cfg"), "16 5 1\r\n16 6 1\r\n");
}

TEST(GraphicsStartup, WithoutADisplayBothProgramsEndAtTheIntroWhateverStandardInputHolds) {
    // SDL's fallback drivers that show nothing count as no display: the intro's key comes from standard
    // input, and the run ends at once instead of waiting for a window that can never get a key.
    struct Case {
        const char* input;  // a shell redirection of standard input
        bool graphics_tried;
    };
    for (const char* program : {KORVEL_BIN, CITYMAP_BIN}) {
        // All three inputs end with exit code 1, so only the driver message tells a quit at the
        // intro from a failed graphics start.
        for (const Case c : {Case{"</dev/null", true}, Case{"<q.txt", false}, Case{"<x.txt", true}}) {
            Sandbox box;
            box.write("q.txt", "q\n");
            box.write("x.txt", "x\n");
            const std::string cmd = "cd '" + box.dir().string() +
                                    "' && timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                    program + "' " + c.input + " >out.txt 2>err.txt";
            EXPECT_EQ(shell_exit(cmd), 1) << program << " " << c.input;
            harness::Run r;
            r.dir = box.dir();
            const std::string out = r.file("out.txt");
            EXPECT_NE(out.find("Stiskem klavesy Q prerusite program.\n"), std::string::npos) << out;
            // Comparing the search result with the flag also checks that the message is absent
            // after q.
            EXPECT_EQ(
                out.find("Nelze nainstalovat ovladac grafiky.\nProgram prerusen.\n") != std::string::npos,
                c.graphics_tried)
                << program << " " << c.input << "\n"
                << out;
            EXPECT_TRUE(out.ends_with("\nProgram prerusen.\n")) << out;
        }
    }
}

TEST(CommandLine, BadInputExitsWithTwo) {
    Sandbox box;
    const std::string base = "cd '" + box.dir().string() + "' && '" + std::string(KORVEL_BIN) + "' ";
    EXPECT_EQ(shell_exit(base + "--frobnicate >out.txt 2>err.txt"), 2);
    // One Run serves the whole test: each command overwrites out.txt and err.txt, so file() must
    // be called after the command it checks and before the next.
    harness::Run r;
    r.dir = box.dir();
    // What is wrong, the usage's line and where to read on: not the whole usage.
    EXPECT_EQ(r.file("err.txt"),
              "korvel: unknown option --frobnicate\nUsage: korvel [OPTION]... [PARAMETER]...\n"
              "Try 'korvel --help'.\n");
    // A short option is answered alike, and the viewer's usage names no parameters, since it takes none.
    for (const char* program : {KORVEL_BIN, CITYMAP_BIN}) {
        const std::string name = std::filesystem::path(program).filename().string();
        // The letters are taken one by one: h is known, but the unknown v still turns the run into
        // an error, and no help is printed.
        EXPECT_EQ(shell_exit("cd '" + box.dir().string() + "' && '" + program + "' -hv >out.txt 2>err.txt"),
                  2);
        EXPECT_EQ(r.file("err.txt"),
                  name + ": unknown option -v\nUsage: " + name +
                      (name == "korvel" ? " [OPTION]... [PARAMETER]...\n" : " [OPTION]...\n") + "Try '" +
                      name + " --help'.\n");
        EXPECT_EQ(r.file("out.txt"), "");  // nothing of the game started
    }
    EXPECT_EQ(shell_exit(base + "--script=missing.txt >out.txt 2>err.txt"), 2);
    EXPECT_EQ(r.file("err.txt"), "korvel: cannot read the script missing.txt: No such file or directory\n");
    EXPECT_EQ(shell_exit(base + "--transcript=no/such/t.txt >out.txt 2>err.txt"), 2);
    EXPECT_EQ(r.file("err.txt"),
              "korvel: cannot write the transcript no/such/t.txt: No such file or directory\n");
    EXPECT_EQ(shell_exit(base + "--help >out.txt 2>err.txt"), 0);
    EXPECT_NE(r.file("out.txt").find("--transcript=FILE"), std::string::npos);
    EXPECT_EQ(shell_exit(base + "--version >out.txt 2>err.txt"), 0);

    // The first line is valid and the second is not, so the empty transcript shows that the script
    // is checked to its end before its first key is played.
    const auto bad = box.run(KORVEL_BIN, "key Enter\nwait soon\n");
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.transcript.empty());  // nothing happened
}
