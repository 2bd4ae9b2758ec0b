// Speech as a blind player meets it: each screen update said once as a `say` line, the speech keys
// answered and kept from the game, and the synthesized voice written to a WAV file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"
#include "route/move_log.h"
#include "walks.h"

using harness::Sandbox;
using namespace walks;

namespace {

// Collects the utterances of a run from its transcript, in order. The prefix `say "` is 5
// characters and the closing quote 1, so `say "N"`, 7 characters long, yields substr(5, 1), which
// is N. Lines of other kinds are skipped, so indexes in the result count utterances, not
// transcript lines.
std::vector<std::string> said(const harness::Run& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.transcript)
        if (line.rfind("say \"", 0) == 0) out.push_back(line.substr(5, line.size() - 6));
    return out;
}

// The script that loads a saved position holding one place, from the start place.
std::string load_position(const Sandbox& box, int x, int y, int z) {
    // The file must lie in the sandbox that later runs the script, because the script only types
    // its name. Key `a` answers the load's yes/no prompt with yes, then `p` is typed as the file
    // name. The start place is still said before the loaded one, since the script begins with
    // kStart.
    box.write("p", route::log_line(x, y, z));
    return kStart + "key F3\nkey a\ntype p\nkey Enter\n";
}

// The description alone, without its coordinates. Tests that expect the place as it is spoken put
// "16,5,1. " in front of it, and those about F8 add the date after it.
const std::string kStartPlace =
    "Nacházíš se v Korvelu. Budovy a la babylónská věž, auta, co se jen stěží vtěsnají na přeplněnou "
    "silnici. Zkrátka Amerika !";

}  // namespace

// Each case compares only the end of the run's speech, so the intro and the places walked through
// need not be listed. A repeated utterance would push the expected ones out of the tail and fail
// the case.
TEST(Speech, EachScreenUpdateIsSaidOnce) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> last;  // the last utterances of the run, in order
        std::size_t total = 0;          // all of them, the first screen's included; 0: any number
    };
    // In the dialog case Esc comes after the expected utterance and must add nothing, which is why
    // the dialog's sentence is still the last one. The prompt's total of 3 is the intro, the start
    // place and the prompt itself, despite three seconds of blinking.
    const Case cases[] = {
        {"back at the start place: its position and description",
         kStart + south() + north(),
         {"16,6,1. Nacházíš se v Korvelu. Stojíš před budovou Brannok oil. Sídlo té ká, pyšně připomíná "
          "obyčejným smrtelníkům, kdo je tady pánem a je trnem všem počestným občanům. Vchod do tohoto domu "
          "hrůzy je na východě.",
          "16,5,1. " + kStartPlace}},
        {"the items lying at a place, after its description",
         kStart + south(4) + east(),
         {"17,9,1. Nacházíš se v Korvelu. Na jihu stojí pozemkový úřad Orwina Tasse. Je to velká skleněná "
          "budova se státní vlajkou. Vidíš tyto věci: plechovku,"}},
        {"a dialog with the row its frame starts on; a key that moves nothing says nothing",
         kStart + keys("V") + keys("Esc"),
         {"Vyber si věc, kterou chceš vzít. Výběr proveď pohybem šipek v okénku s věcmi a potvrď Entrem. "
          "Na řádku: prázdné, 1 z 11"}},
        {"the rows the frame passes, empty ones too",
         kStart + keys("O") + south(2),
         {"prázdné, 2 z 11", "Hrubá síla, 3 z 11"}},
        {"back from a dialog on an empty row, where the player stands",
         kStart + keys("O") + keys("Enter"),
         {"Zpět na 16,5,1."}},
        {"a refusal",
         kStart + to_postwoman() + keys("O") + south(2) + keys("Enter"),
         {"Hrubá síla, 3 z 11", "Nelze ! Čekám na stisk libovolné klávesy."}},
        {"the yes/no prompt, once however long it blinks",
         kStart + keys("F10") + "wait 3000\n",
         {"Chceš ukončit hru? (Ano, Ne). N je ne, kterákoli jiná klávesa ano."},
         3},
    };
    for (const Case& c : cases) {
        const auto r = harness::korvel(c.script, {"--speech", "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        const auto s = said(r);
        // Must stay an ASSERT: with fewer utterances than expected, the iterator arithmetic below
        // would reach before the start of the vector.
        ASSERT_GE(s.size(), c.last.size()) << c.name;
        if (c.total) {
            EXPECT_EQ(s.size(), c.total) << c.name;
        }
        // Takes as many utterances from the end as the case lists. With 5 said and 2 expected, the
        // range starts at index 3.
        EXPECT_EQ(std::vector<std::string>(s.end() - static_cast<std::ptrdiff_t>(c.last.size()), s.end()),
                  c.last)
            << c.name;
    }
}

// The run goes without /B, and the about screen is then the second utterance, s[1], after the text
// screen's intro. Substrings are compared, so the rest of that long screen may change without
// touching this test.
TEST(Speech, TheAboutScreenNamesTheSpeechKeysAfterTheGames) {
    const auto s = said(harness::korvel("key Enter\n" + any_key(), {"--speech"}));
    ASSERT_GE(s.size(), 2u);
    EXPECT_NE(
        s[1].find("Ovládání: šipky, písmena tlačítek, F1 až F4 a F10. Řeč: F5 znovu, Shift+F5 dřívější, "
                  "F6 co tu můžeš, F7 co neseš, F8 obrazovka. Ctrl ticho, Ctrl+šipka nahoru rychleji, "
                  "Ctrl+šipka dolů pomaleji. Parametry:"),
        std::string::npos)
        << s[1];
    // A title typed a letter at a time keeps the word break between its two lines.
    EXPECT_NE(s[1].find("Logická textová hra Korvel aneb ropa, krev a pomsta."), std::string::npos) << s[1];
    // Without speech the screen is as it was: the speech's keys are said, never drawn.
    const auto silent = harness::korvel("key Enter\n" + any_key(), {});
    EXPECT_FALSE(silent.has("Řeč:"));
}

TEST(Speech, TheFirstScreenSaysThePlaceAlone) {
    // The text screen's intro with its accents, then the place: the buttons' labels and the carried
    // things are told on F6 and F7, not at every start.
    const auto s = said(harness::korvel(kStart, {"--speech", "/B"}));
    // Compares the whole vector, so the test also fails on a third utterance, such as button
    // labels or carried things announced without being asked for.
    EXPECT_EQ(
        s, (std::vector<std::string>{
               "Právě jsi spustil logickou textovou hru Korvel. Program je napsán pouze pro počítače s VGA "
               "kartou a barevným VGA monitorem ! Čekám na stisk které-koli klávesy, pro přepnutí do "
               "grafického módu programu. Stiskem klávesy Q přerušíte program.",
               "16,5,1. " + kStartPlace}));
}

// F6 answers according to what can be done at that moment: directions and actions at a place, or
// the accepted keys in a dialog or prompt. Each case reaches its state by loading a position or by
// walking there, presses F6 last and compares the last utterance in full.
TEST(Speech, F6SaysTheWaysAndActionsOfTheLiveButtons) {
    struct Case {
        const char* place;
        int x, y;  // a place to load, or 0 for the start
        std::string walk;
        const char* said;
        bool at_place = true;  // the function keys follow the place's choices
    };
    // A place without live buttons still gets an answer, as the pool shows: it has neither ways
    // nor actions, so only the sentence about no way out is left before the function keys.
    const Case cases[] = {
        {"the start place", 0, 0, "",
         "Můžeš jít: na sever, šipka nahoru; na jih, šipka dolů. Můžeš: položit, klávesa P; vzít, klávesa V; "
         "prozkoumat, klávesa R; zaútočit, klávesa T; použít, klávesa O."},
        {"the postwoman's street", 0, 0, to_postwoman(),
         "Můžeš jít: na jih, šipka dolů. Můžeš: položit, klávesa P; vzít, klávesa V; prozkoumat, klávesa R; "
         "zaútočit, klávesa T; použít, klávesa O."},
        {"the police checkpoint before the bail", 11, 7, "",
         "Odsud nevede žádná cesta. Můžeš: použít, klávesa O."},
        {"the pool", 5, 2, "", "Odsud nevede žádná cesta."},
        {"a dialog's list", 0, 0, keys("O"),
         "Šipka nahoru a šipka dolů posunou rámeček, Enter vybere řádek pod ním.", false},
        {"the save's yes/no prompt", 0, 0, keys("F2"), "N je ne, kterákoli jiná klávesa ano.", false},
        {"the hint's proverb, waiting for a key", 0, 0, keys("F1"), "Kterákoli klávesa pokračuje.", false},
    };
    // Begins with a space because it is appended straight after the sentence about ways and
    // actions. It is the same for each case that stands at a place.
    const std::string function_keys =
        " Funkční klávesy: F1 Bližší informace; F2 Uložení pozice; F3 Načtení pozice; F4 Tisk pozice; "
        "F10 Ukončení programu. Řeč: F5 znovu, Shift+F5 dřívější, F6 co tu můžeš, F7 co neseš, F8 obrazovka. "
        "Ctrl ticho, Ctrl+šipka nahoru rychleji, Ctrl+šipka dolů pomaleji.";
    for (const Case& c : cases) {
        // A new sandbox for each case, so that the saved position of one case is not there for the
        // next. It has to exist before load_position, which writes into it.
        Sandbox box;
        // A nonzero x selects loading, always with z = 1; otherwise the walk is appended to the
        // start. The checkpoint case therefore writes the position 11,7,1 and ignores its empty
        // walk.
        const std::string to = c.x ? load_position(box, c.x, c.y, 1) : kStart + c.walk;
        const auto r = box.run(KORVEL_BIN, to + keys("F6"), {"--speech", "/B"});
        EXPECT_EQ(r.exit_code, 0) << c.place << r.err;
        const auto s = said(r);
        ASSERT_FALSE(s.empty()) << c.place;
        // In a dialog the function keys must be left out, and the comparison of the full text
        // proves that they are.
        EXPECT_EQ(s.back(), c.said + (c.at_place ? function_keys : "")) << c.place;
    }
}

// The map viewer is run here instead of the game. Its map closes on any key, yet F6 must be
// answered as a question and not only be taken as that key.
TEST(Speech, F6AtTheViewersMapSaysItsOneChoice) {
    const auto r = harness::citymap(kStart + keys("F6"), {"--speech"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const auto s = said(r);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), "Kterákoli klávesa zavře mapu.");
}

TEST(Speech, TheViewersMapNamesOneColumnAsOne) {
    // Row 1 of the grid holds one square (column 3), row 2 a run of five.
    const auto s = said(harness::citymap(kStart, {"--speech"}));
    ASSERT_FALSE(s.empty());
    // The fragment covers both wordings at once: the singular "sloupec 3" for a single square and
    // the plural "sloupce 1 až 5" for a run, with rows ended by a full stop or a semicolon.
    EXPECT_NE(s.back().find("Řádek 1: sloupec 3. Řádek 2: sloupce 1 až 5;"), std::string::npos) << s.back();
}

// The last two utterances are the map as it appeared and the map as F8 repeats it, so they have to
// be equal. Equality alone would also hold for two equally wrong texts, hence the checks of the
// content that follow.
TEST(Speech, F8AtTheViewersMapReadsTheMapAgain) {
    const auto r = harness::citymap(kStart + keys("F8"), {"--speech"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const auto s = said(r);
    ASSERT_GE(s.size(), 2u);
    const std::string& again = s.back();
    EXPECT_EQ(again, s[s.size() - 2]) << "F8 says what the map said as it appeared";
    // rfind with position 0 can match only at the very start, so this means that the text begins
    // with the legend.
    EXPECT_EQ(again.rfind("Smrtelené políčko (nezbývá nic jiného než ukončit hru) Zacyklující políčko", 0),
              0u)
        << again;
    // Spans the seam between the legend and the grid, which shows that the rows follow directly
    // after the last legend entry.
    EXPECT_NE(again.find("(hlídaná policejní hlídkou). Řádek 1: sloupec 3. "), std::string::npos) << again;
}

// F8 reads what is on the screen at that moment. At a place this is the position, the description,
// the things or people seen and then the date; in a list dialog it is only the question and the
// row under the frame.
TEST(Speech, F8ReadsTheScreenAgain) {
    const std::string kToday = " Dnes je Uterý 21. prosince 1993.";  // the date panel of a headless run
    struct Case {
        const char* name;
        std::string script;
        std::string said;
    };
    // The cases at a place end with kToday and the dialog cases do not. The list of things keeps
    // its trailing comma, so the date follows it as "plechovku, Dnes je Uterý".
    const Case cases[] = {
        {"the start place", kStart + keys("F8"), "16,5,1. " + kStartPlace + kToday},
        {"a place with a thing lying there", kStart + south(4) + east() + keys("F8"),
         "17,9,1. Nacházíš se v Korvelu. Na jihu stojí pozemkový úřad Orwina Tasse. Je to velká skleněná "
         "budova se státní vlajkou. Vidíš tyto věci: plechovku," +
             kToday},
        {"the postwoman's street", kStart + to_postwoman() + keys("F8"),
         "18,8,1. Nacházíš se v Korvelu. Obchody jsou otevřené 24 hodin denně, reklama útočí na ubohé "
         "zákazníky "
         "s nebývalou tvrdostí. Nějaký chytrák ti nalil na hlavu vzorek nejnovějšího šampónu, ale bez vody "
         "to jaksi není ono... Vidíš pošťačku." +
             kToday},
        {"a dialog: its question and the row", kStart + keys("T") + south(2) + keys("F8"),
         "Vyber si věc, kterou chceš útočit. Na řádku: Hrubá síla, 3 z 11."},
        {"the examine dialog on an empty row", kStart + keys("R") + keys("F8"),
         "Vyber si objekt, který chceš prozkoumat. Na řádku: prázdné, 1 z 11."},
    };
    for (const Case& c : cases) {
        const auto s = said(harness::korvel(c.script, {"--speech", "/B"}));
        ASSERT_FALSE(s.empty()) << c.name;
        EXPECT_EQ(s.back(), c.said) << c.name;
    }
}

// Also guards the numbering: rows are counted from 1 in speech but from 0 in the vector, and the
// wrap in either direction is announced before the row.
TEST(Speech, ArrowsInAListSayTheRowUnderTheFrame) {
    // Every arrow says one row, the empty ones as "prázdné", and where it stands; down through all
    // eleven, over the end to the first and back up over it to the last.
    struct Case {
        const char* name;
        std::string to;
        std::vector<std::string> rows;  // the eleven rows from the top
    };
    const std::string e = "prázdné";
    // The rows of the list are fixed places, not a packed list: the money gained in the second
    // case appears in row 8 and brute force stays in row 3, with empty rows between them.
    const Case cases[] = {
        {"one thing carried", kStart, {e, e, "Hrubá síla", e, e, e, e, e, e, e, e}},
        {"two things carried",
         kStart + to_postwoman() + rob_postwoman(),
         {e, e, "Hrubá síla", e, e, e, e, "Peníze", e, e, e}},
    };
    for (const Case& c : cases) {
        // Eleven steps down and one up give twelve utterances. The frame starts on row 1, so the
        // first ten steps reach rows 2 to 11, the eleventh wraps to row 1 and the step up wraps
        // back to row 11.
        const auto s = said(harness::korvel(c.to + keys("O") + south(11) + north(), {"--speech", "/B"}));
        ASSERT_GE(s.size(), 12u) << c.name;
        const std::vector<std::string> tail(s.end() - 12, s.end());
        // Step n lands on rows[n], spoken as number n + 1. For step 2 this compares tail[1] with
        // rows[2], giving "Hrubá síla, 3 z 11". The two wrapping steps have their own prefix and
        // are checked after the loop.
        for (std::size_t step = 1; step <= 10; ++step)
            EXPECT_EQ(tail[step - 1], c.rows[step] + ", " + std::to_string(step + 1) + " z 11") << c.name;
        EXPECT_EQ(tail[10], "Znovu od začátku. " + c.rows[0] + ", 1 z 11") << c.name;
        EXPECT_EQ(tail[11], "Znovu od konce. " + c.rows[10] + ", 11 z 11") << c.name;
    }
}

// If the separately drawn letters were spoken as pieces of their own, the words would be broken
// and the expected fragments could not be found.
TEST(Speech, MarkedLettersAreSaidInTheirWords) {
    // A label whose hot letters are drawn apart from it, in another colour, is said as whole words.
    struct Case {
        const char* name;
        std::string script;
        std::string has;
    };
    // The flat can be used only after the earlier walks: each of them starts where the one before
    // it ends, so their order is fixed.
    const std::string flat = kStart + to_postwoman() + rob_postwoman() + postwoman_to_flat();
    const Case cases[] = {
        {"the sofa's brute force", flat + pick("T", brute_force),
         "Zaútočit hrubou sílou na koš nebo pohovku ?"},
        {"the bin with both things", flat + keys("R") + keys("Enter"), "Obsahuje odpadky a dokumenty."},
        {"the yes/no prompt", kStart + keys("F10"), "Chceš ukončit hru? (Ano, Ne)"},
    };
    // Only a fragment of the last utterance is compared, because the prompts go on with the keys
    // they take, and that wording is tested elsewhere.
    for (const Case& c : cases) {
        const auto s = said(harness::korvel(c.script, {"--speech", "/B"}));
        ASSERT_FALSE(s.empty()) << c.name;
        EXPECT_NE(s.back().find(c.has), std::string::npos) << c.name << ": " << s.back();
    }
}

TEST(Speech, F7SaysWhatIsCarriedAndF5SaysTheLastAgain) {
    // F7 is asked before and after the robbery, so the two answers must differ: first brute force
    // alone, then the money as well, with the sum added as a sentence of its own.
    const auto r = harness::korvel(
        kStart + keys("F7") + to_postwoman() + rob_postwoman() + keys("F7") + keys("F5"), {"--speech", "/B"});
    const auto s = said(r);
    ASSERT_GE(s.size(), 3u);
    // Searched for as a whole utterance, since the walk to the postwoman says an arbitrary number
    // of places between the two answers and its index is not fixed.
    EXPECT_NE(std::find(s.begin(), s.end(), "Neseš: Hrubá síla."), s.end());
    EXPECT_EQ(s[s.size() - 2], "Neseš: Hrubá síla a Peníze. Máš milion dolarů.");
    // F5 has to repeat the second F7 answer word for word, which makes the last two utterances
    // equal.
    EXPECT_EQ(s.back(), s[s.size() - 2]);
}

TEST(Speech, TheSpeechKeysNeverReachTheGame) {
    // An extended key answers the yes/no prompt with yes; F6 with speech does not.
    const std::string script = kStart + keys("F10") + keys("F6") + keys("n");
    // The same keys are run twice. With speech, F6 is kept back and `n` declines the quit, so the
    // exit code is 0; without speech, F6 reaches the prompt first and confirms it.
    const auto spoken = harness::korvel(script, {"--speech", "/B"});
    EXPECT_EQ(spoken.exit_code, 0) << spoken.err;
    const auto s = said(spoken);
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[s.size() - 3], "N je ne, kterákoli jiná klávesa ano.");  // F6 tells the prompt's choices
    EXPECT_EQ(s[s.size() - 2], "N");                                     // the answer as it comes
    EXPECT_EQ(s.back(), "Zpět na 16,5,1.");
    const auto silent = harness::korvel(script, {"/B"});
    EXPECT_EQ(silent.exit_code, 1);  // the quit confirmed: play without speech is unchanged
    // Without the option the transcript must hold no `say` lines at all.
    EXPECT_TRUE(said(silent).empty());
}

// The whole game is played through, to show that speech keeps up to the closing screens. The exit
// code 1 is the expected end of a won game, not a failure.
TEST(Speech, TheWinningWalkIsSaidToItsLastScreen) {
    const auto r = harness::korvel(to_the_well_ready() + burn_well() + closing_screens(), {"--speech", "/B"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    const auto s = said(r);
    // The position carries over between the texts, so they must be said in the order listed. It is
    // not advanced after a match, so one utterance may hold two of them. Once a text is missing,
    // the position stays at the end and the later ones are reported too.
    std::size_t at = 0;
    for (const char* text : {"Získal jsi celý milion dolarů.", "Bravo, té ká je mrtev !", "Podpálil jsi vrt.",
                             "Bravo ! Podařilo se ti zvítězit !", "Quillmoth."}) {
        while (at < s.size() && s[at].find(text) == std::string::npos) ++at;
        EXPECT_LT(at, s.size()) << text;
    }
}

#ifdef KORVEL_SPEECH
namespace {

// All numbers stay 0 and the samples empty when the header is not recognized, so a broken file
// fails the checks on the format.
struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads only the plain layout with a 44-byte header and 16-bit samples right behind it. It returns
// an empty Wav when the bytes are too few or the opening tags do not match.
Wav read_wav(const std::string& bytes) {
    Wav w;
    // Reads an n-byte little-endian number, starting with the highest byte. The bytes 0x22 0x56
    // give 0x56 and then 0x5622, which is 22050. The cast to uint8_t keeps bytes above 0x7F from
    // being sign-extended. There is no bounds check, so callers may read only after the size test
    // below.
    auto u = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0)
        return w;
    w.channels = static_cast<int>(u(22, 2));
    w.rate = static_cast<int>(u(24, 4));
    w.bits = static_cast<int>(u(34, 2));
    // The size in the header is limited to the bytes really there, so a truncated file cannot
    // cause a read past its end. With 100 announced and 51 present, 51 / 2 gives 25 samples and
    // the odd byte is dropped.
    const std::size_t n = std::min<std::size_t>(u(40, 4), bytes.size() - 44) / 2;
    for (std::size_t i = 0; i < n; ++i) w.samples.push_back(static_cast<std::int16_t>(u(44 + 2 * i, 2)));
    return w;
}

// Loudness as the root mean square: the samples 300 and -300 give 300, although their mean is 0.
// An empty recording counts as 0, which avoids dividing by zero and fails the loudness checks.
double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

}  // namespace

TEST(Speech, WithoutCzechVoiceDataOneLineSaysSo) {
    Sandbox box;
    // Points the synthesizer at the sandbox directory, so the result does not depend on which
    // voices the machine has installed.
    box.set_env("ESPEAK_DATA_PATH", box.dir().string());  // no voice data here
    const auto r = box.run(KORVEL_BIN, kStart, {"--speech-wav=a.wav", "/B"});
    EXPECT_EQ(r.exit_code, 0);
    // The whole error output is compared, so the message must come once and with nothing beside
    // it. Missing voice data does not stop the game: the exit code stays 0.
    EXPECT_EQ(r.err,
              "korvel: speech cannot start: no voice data for \"cs\" (espeak-ng-data); going on "
              "silent\n");
    EXPECT_EQ(said(r).size(), 2u);  // the transcript still has what would be said: the intro, the place
}

TEST(Speech, TheWavHoldsRealSpeechThatGrowsWithTheText) {
    // One F7 answer, then two: the second run says more and its file is longer by about as much.
    Sandbox one, two;
    // load_position writes the saved position only into the first sandbox. The second run uses the
    // same script, so its sandbox needs the same file written separately.
    const std::string script = load_position(one, 5, 2, 1);
    two.write("p", route::log_line(5, 2, 1));
    const auto a = one.run(KORVEL_BIN, script + keys("F7"), {"--speech-wav=a.wav", "/B"});
    const auto b = two.run(KORVEL_BIN, script + keys("F7") + keys("F7"), {"--speech-wav=a.wav", "/B"});
    ASSERT_EQ(a.exit_code, 0) << a.err;
    ASSERT_EQ(b.exit_code, 0) << b.err;
    EXPECT_EQ(a.err, "");
    const Wav wa = read_wav(a.file("a.wav")), wb = read_wav(b.file("a.wav"));
    EXPECT_EQ(wa.channels, 1);
    EXPECT_EQ(wa.bits, 16);
    // An ASSERT because the rate is a divisor below; a file that could not be read has the rate 0.
    ASSERT_GT(wa.rate, 8000);
    const double seconds = double(wa.samples.size()) / wa.rate;
    EXPECT_GT(seconds, 5.0);            // the first screen is long
    EXPECT_GT(rms(wa.samples), 500.0);  // a voice, not silence
    // The runs differ by one F7 answer only, so the extra samples are that answer. The counts are
    // unsigned: if the second file were shorter, the difference would wrap to a huge number and
    // fail the upper limit instead of the lower one.
    const double more = double(wb.samples.size() - wa.samples.size()) / wa.rate;
    EXPECT_GT(more, 0.8) << "one F7 answer, \"Neseš: Hrubá síla.\", lasts about a second";
    EXPECT_LT(more, 4.0);
    // The last 0.8 seconds of the longer file must be audible as well, so the extra length cannot
    // be mere silence added at the end.
    const std::vector<std::int16_t> tail(wb.samples.end() - static_cast<std::ptrdiff_t>(wb.rate * 0.8),
                                         wb.samples.end());
    EXPECT_GT(rms(tail), 300.0);
}
#endif

// Repeating does not make an utterance the newest one. After two steps back to the place, F5 still
// returns to F6's answer, and the second Shift+F5 goes on from where the first one stopped.
TEST(Speech, ShiftF5StepsBackAndF5SaysTheNewestAgain) {
    const auto s = said(
        harness::korvel(kStart + keys("F7") + keys("F6") + keys("Shift+F5") + keys("Shift+F5") + keys("F5"),
                        {"--speech", "/B"}));
    ASSERT_GE(s.size(), 5u);
    const std::vector<std::string> tail(s.end() - 5, s.end());
    EXPECT_EQ(tail[0], "Neseš: Hrubá síla.");
    EXPECT_EQ(tail[2], tail[0]);                   // one back: F7's answer
    EXPECT_EQ(tail[3], "16,5,1. " + kStartPlace);  // two back: the place
    EXPECT_EQ(tail[4], tail[1]);                   // F5: the newest, F6's answer
}

// An unwritable file named by the player ends the run with code 2 before any screen is written,
// hence the empty transcript. Missing voice data, by contrast, lets the game go on silent.
TEST(Speech, ASpeechFileThatCannotBeWrittenStopsTheStart) {
    const auto r = harness::korvel(kStart, {"--speech-wav=/nonexistent/dir/a.wav", "/B"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("cannot write the speech file /nonexistent/dir/a.wav"), std::string::npos) << r.err;
    EXPECT_TRUE(r.transcript.empty());
}

TEST(Speech, ASpeechFileThatFillsTheDiskIsToldOnceAndThePlayGoesOn) {
#ifndef KORVEL_SPEECH
    // Skipping leaves the test at once. Without a synthesizer there is no audio to write, so the
    // refused write could not happen.
    GTEST_SKIP() << "no synthesizer in this build";
#endif
    // A full disk under the run: the speech file stops at the first refused write, which is told once.
    const auto r = harness::korvel(kStart + keys("Down") + keys("Up"), {"--speech-wav=/dev/full", "/B"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string line = "cannot write the speech file /dev/full: No space left on device\n";
    EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
    // The first and the last occurrence are the same only when the message appears exactly once.
    EXPECT_EQ(r.err.find(line), r.err.rfind(line)) << "told more than once: " << r.err;
    // The step south is still said after the failure, so losing the file stops neither the game
    // nor the transcript.
    EXPECT_TRUE(r.has("say \"16,6,1"));
}

TEST(Speech, CtrlSilencesAndChangesThePaceAndNeverReachesTheGame) {
    // At the yes/no prompt any key but N means yes: Ctrl must not answer it, with speech or without.
    for (const bool speech : {true, false}) {
        std::vector<std::string> options = {"/B"};
        // Puts --speech in front of /B for the first pass only. In both passes `n` must still find
        // the prompt waiting, otherwise the exit code would be that of a confirmed quit.
        if (speech) options.insert(options.begin(), "--speech");
        const auto r = harness::korvel(kStart + keys("F10") + keys("Ctrl") + keys("n"), options);
        EXPECT_EQ(r.exit_code, 0) << (speech ? "speech" : "silent") << r.err;
    }
    const auto faster = said(harness::korvel(kStart + keys("Ctrl+Up") + keys("Ctrl+Up") + keys("Ctrl+Down"),
                                             {"--speech", "--speech-rate=420", "/B"}));
    ASSERT_GE(faster.size(), 3u);
    // Each press changes the rate by 25 and 450 is the upper limit: 420 goes to 445, then to 450
    // instead of 470, and down from there to 425.
    EXPECT_EQ(std::vector<std::string>(faster.end() - 3, faster.end()),
              (std::vector<std::string>{"Rychlost 445", "Rychlost 450", "Rychlost 425"}));
    // Without speech, Ctrl+Down is the arrow: the player walks south.
    const auto silent = harness::korvel(kStart + keys("Ctrl+Down"), {"/B"});
    // The raw string includes the quotes, so the line must end with exactly the position "16,6,1"
    // as the game draws it, one step south of the start.
    EXPECT_TRUE(std::any_of(silent.transcript.begin(), silent.transcript.end(), [](const std::string& line) {
        return line.rfind("text ", 0) == 0 && line.ends_with(R"("16,6,1")");
    }));
}

// Tries the values on either side of the limits: the rate is accepted from 80 to 450, and the
// pitch up to 99. A value out of range, an unknown speaker or nothing after the equals sign ends
// the run with code 2, although a bare --speech is valid.
TEST(Speech, TheVoiceOptionsTakeOnlyTheirRanges) {
    struct Case {
        const char* option;
        int exit_code;
    };
    const Case cases[] = {{"--speech-rate=80", 0},  {"--speech-rate=450", 0},
                          {"--speech-rate=79", 2},  {"--speech-rate=451", 2},
                          {"--speech-pitch=99", 0}, {"--speech-pitch=100", 2},
                          {"--speech-volume=0", 0}, {"--speech-volume=101", 2},
                          {"--speech-rate=", 2},    {"--speech=auto", 0},
                          {"--speech=espeak", 0},   {"--speech=dispatcher", 0},
                          {"--speech=bogus", 2},    {"--speech=", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(harness::korvel(kStart, {"--speech", c.option, "/B"}).exit_code, c.exit_code) << c.option;
}

TEST(Speech, AHeadlessRunSaysTheSameWhoeverWasAskedToSpeak) {
    // The desktop's service speaks only in a window: headless, every choice gives the same say lines
    // and no complaint.
    const std::string script = kStart + keys("F6") + south(1);
    const auto plain = harness::korvel(script, {"--speech", "/B"});
    // Without this check two silent runs would also compare as equal, and the test would prove
    // nothing.
    ASSERT_FALSE(said(plain).empty());
    for (const char* option : {"--speech=auto", "--speech=dispatcher", "--speech=espeak"}) {
        const auto r = harness::korvel(script, {option, "/B"});
        EXPECT_EQ(said(r), said(plain)) << option;
        EXPECT_EQ(r.err, plain.err) << option;
    }
}

TEST(Speech, TheRouteDialogsSayWhatTheyShow) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> last;
        // Empty by default, so only the printing case has to name an option of its own.
        std::vector<std::string> options = {};
    };
    // In the first case key `a` confirms the save and only then does typing begin. Backspace names
    // the letter it removes and a space is said as a word, but the space at the end of the name is
    // not heard when F8 reads the field.
    const Case cases[] = {
        {"the file-name entry: each key, then the whole name on F8",
         kStart + keys("F2") + keys("a") + "type ab\n" + keys("Backspace") + keys("Space") + keys("F8"),
         {"a. b", "smazáno b", "mezera", "Zadej jméno souboru : ( maximálně 8 znaků ) Jméno souboru: a"}},
        {"the trail after a save",
         kStart + south(2) + keys("F2") + keys("a") + "type ab\n" + keys("Enter"),
         {"Trasa, 2 kroky, od 16,5,1 do 16,7,1."}},
        {"the printing notice",
         kStart + keys("F4") + keys("a") + keys("x"),
         {"Čekám na stisk libovolné klávesy pro tisk pozice.", "Prosím čekej tisknu pozici.",
          "Tisk odešel do: p.txt."},
         {"--printer=p.txt"}},
    };
    for (const Case& c : cases) {
        // Copied because the case is const; the options common to all cases are added behind its
        // own.
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--speech", "/B"});
        const auto s = said(harness::korvel(c.script, options));
        ASSERT_GE(s.size(), c.last.size()) << c.name;
        EXPECT_EQ(std::vector<std::string>(s.end() - static_cast<std::ptrdiff_t>(c.last.size()), s.end()),
                  c.last)
            << c.name;
    }
}

// Each dialog is opened by real play, because most of them need things gained earlier. F8 and F6
// are then pressed while it waits, and neither may answer it.
TEST(Speech, F8AndF6InADialogSayTheDialogNotThePlace) {
    // Each dialog's panel as the player would read it, then the keys it takes; the place is never said.
    struct Case {
        const char* name;
        std::string to;  // the dialog open, waiting for its key
        std::string f8, f6;
    };
    const std::string flat = kStart + to_postwoman() + rob_postwoman() + postwoman_to_flat();
    // The walks form one chain, in which each needs the place and the things left by the one
    // before. The folder is sold before the revolver is bought, and the parking route below
    // continues from the kiosk.
    const std::string to_kiosk = flat + tear_sofa() + flat_to_newspaper() + sell_folder() +
                                 newspaper_to_gun_shop() + buy_revolver() + gun_shop_to_kiosk();
    const std::string to_parking =
        to_kiosk + buy("2") + kiosk_to_office() + shoot_tk() + take_keys() + office_to_parking();
    // For a yes/no prompt, F8 reads the question together with these keys, while F6 says the keys
    // alone. The other dialogs do not repeat F6's wording on F8.
    const std::string yes_no_keys = "N je ne, kterákoli jiná klávesa ano.";
    const std::string none = ", jiná klávesa nevybere nic.";
    const Case cases[] = {
        {"the quit prompt", kStart + keys("F10"), "Chceš ukončit hru? (Ano, Ne) " + yes_no_keys, yes_no_keys},
        {"the save prompt", kStart + keys("F2"), "Chceš uložit tvoji pozici ? (Ano, Ne) " + yes_no_keys,
         yes_no_keys},
        {"the file-name entry", kStart + keys("F3") + keys("a") + "type ab\n",
         "Zadej jméno souboru : ( maximálně 8 znaků ) Jméno souboru: ab",
         "Napiš jméno, nejvýš 8 znaků. Backspace smaže poslední znak, Enter jméno potvrdí."},
        {"the bin's question", flat + keys("R") + keys("Enter"),
         "Je to klasický koš na odpadky s težkou železnou konstrukcí. Obsahuje odpadky a dokumenty. Čekám na "
         "stisk klávesy o nebo d pro podrobnější popis věcí v koši. Stiskem jaké-koli klávesy ukončíte "
         "volbu.",
         "O vybere odpadky, D dokumenty" + none},
        {"the bin's take question", flat + keys("R") + keys("Enter") + keys("o"),
         "Banánová slupka, mastný papír, konzerva od sardinek, jakési dokumenty ... Chceš vzít odpadky ? (A, "
         "N) Stiskni A pro Ano nebo N pro Ne. Stiskem jaké-koli klávesy ukončíte volbu.",
         "A vezme, jiná klávesa nevezme."},
        {"the bin or the sofa", flat + pick("T", brute_force),
         "Zaútočit hrubou sílou na koš nebo pohovku ? Čekám na stisk klávesy k nebo p. Stiskem jaké-koli "
         "klávesy ukončíte volbu.",
         "K vybere koš, P pohovku" + none},
        {"the kiosk", to_kiosk + pick("O", cash),
         "Co si koupíš ? ptá se trafikantka. 1. Playboye 2. Zápalky 3. Cigarety Čekám na stisk příslušné "
         "číslice...",
         "Číslice 1 až 3 vybere" + none},
        {"the car", to_parking + pick("O", keys_row),
         "Vyber si auto, kterým chceš odjet: 1. Modrá Toyota 2. Bílý Trabant 3. Bílý Cadilac 4. Červený Ford "
         "Čekám na stisk příslušné číslice...",
         "Číslice 1 až 4 vybere auto" + none},
        {"an item's message", kStart + to_postwoman() + keys("O") + south(2) + keys("Enter"),
         "Nelze ! Čekám na stisk libovolné klávesy.", "Kterákoli klávesa pokračuje."},
    };
    for (const Case& c : cases) {
        // F8 comes first, so F6's answer also shows that the dialog was still open after F8.
        // Should either key close it, the last utterance would be about something else.
        const auto s = said(harness::korvel(c.to + keys("F8") + keys("F6"), {"--speech", "/B"}));
        ASSERT_GE(s.size(), 2u) << c.name;
        EXPECT_EQ(s[s.size() - 2], c.f8) << c.name;
        EXPECT_EQ(s.back(), c.f6) << c.name;
    }
}

TEST(Speech, TheYesNoKeyIsNamedAsItComesAndAQuitIsSaid) {
    struct Case {
        const char* key;
        const char* named;
        int exit_code;
    };
    // Any key but N counts as yes, so Space and Down are announced as "A", the answer they give,
    // and not by their own names. Case does not matter: `n` and `N` are both said as "N".
    for (const Case& c : {Case{"n", "N", 0}, Case{"N", "N", 0}, Case{"a", "A", 1}, Case{"Space", "A", 1},
                          Case{"Down", "A", 1}}) {
        const auto r = harness::korvel(kStart + keys("F10") + keys(c.key), {"--speech", "/B"});
        EXPECT_EQ(r.exit_code, c.exit_code) << c.key;
        const auto s = said(r);
        // Compares whole utterances, so an N or A inside the text of a place or prompt is not
        // taken for the key's name.
        const auto named = std::find(s.begin(), s.end(), c.named);
        ASSERT_NE(named, s.end()) << c.key;
        // Named before anything the answer brings, once.
        EXPECT_EQ(std::count(s.begin(), s.end(), c.named), 1) << c.key;
        // Index 3 means that nothing was said between the prompt and the key, and that the place
        // or the end of the game comes only after it.
        EXPECT_EQ(named - s.begin(), 3) << c.key;  // the intro, the place, the prompt, then the key
    }
}

TEST(Speech, WhatHappensUnaskedIsSaid) {
    // A printout's destination, a screenshot, the screen saver, the date on F8 and the end of a quit.
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> options;
        std::string said;
    };
    // Each script stops right after its event, so the event must be the last thing said. Waits are
    // in milliseconds: 34000 is 34 seconds without a key, which brings on the screen saver under
    // /S.
    const Case cases[] = {
        {"where the printout went",
         kStart + keys("F4") + keys("a") + keys("x"),
         {"--printer=route.txt"},
         "Tisk odešel do: route.txt."},
        {"a screenshot", kStart + keys("F12"), {}, "Snímek obrazovky uložen."},
        {"the screen saver",
         kStart + "wait 34000\n",
         {"/S", "--clock=1993-12-21T10:05:50"},
         "Spořič obrazovky. Kterákoli klávesa ho ukončí."},
        {"the date on F8",
         kStart + keys("F8"),
         {"--clock=1993-12-21T10:05:50"},
         "16,5,1. " + kStartPlace + " Dnes je Uterý 21. prosince 1993."},  // the clock's date, as the panel
        {"a confirmed quit", kStart + keys("F10") + keys("a"), {}, "Konec hry."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--speech", "/B"});
        const auto s = said(harness::korvel(c.script, options));
        ASSERT_FALSE(s.empty()) << c.name;
        EXPECT_EQ(s.back(), c.said) << c.name;
    }
}

TEST(Speech, MarksBlinkingOverTheirTextAreNeverSaidAlone) {
    // Three seconds of blinking, then N: the prompt once, then the key's name, in either language.
    struct Case {
        const char* language;
        std::vector<std::string> last;
    };
    // The prompt is expected as one utterance with its letters in place. The intro and the place
    // differ by language and are not compared here, only counted.
    const Case cases[] = {
        {"--lang=cs",
         {"Chceš ukončit hru? (Ano, Ne). N je ne, kterákoli jiná klávesa ano.", "N", "Zpět na 16,5,1."}},
        {"--lang=en",
         {"Do you want to quit? (A = yes, N = no). N is no, any other key yes.", "N", "Back at 16,5,1."}},
    };
    for (const Case& c : cases) {
        const auto s = said(harness::korvel(kStart + keys("F10") + "wait 3000\n" + keys("n"),
                                            {"--speech", c.language, "/B"}));
        // The exact count finds a mark said on its own during the blinking, wherever it falls. As
        // an ASSERT it also protects the end() - 3 below.
        ASSERT_EQ(s.size(), 5u) << c.language;  // the intro, the place and these three
        EXPECT_EQ(std::vector<std::string>(s.end() - 3, s.end()), c.last) << c.language;
    }
}
