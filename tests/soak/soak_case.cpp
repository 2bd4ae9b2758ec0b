#include "soak_case.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "route/move_log.h"
#include "shell/handlers.h"
#include "world/place_table.h"

namespace soak {

namespace {

// splitmix64: the same numbers on every machine and library, unlike the standard distributions.
class Random {
public:
    // Neighbouring seeds start far apart: the seed is mixed before it becomes the state.
    explicit Random(std::uint64_t seed) : state_(mix(seed ^ 0x632BE59BD9F3E11Dull)) {}
    std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& a) {
        return a[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
    }

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

struct Cell {
    int x, y, z;
};

const std::vector<Cell>& places() {
    static const std::vector<Cell> all = [] {
        std::vector<Cell> out;
        for (int z = 0; z <= 1; ++z)
            for (int y = 1; y <= 13; ++y)
                for (int x = 1; x <= 24; ++x)
                    if (world::find_place(x, y, z)) out.push_back({x, y, z});
        return out;
    }();
    return all;
}

// A saved position as the game would load it: lines on the grid, the last one a place.
std::string good_position(Random& r, int lines) {
    std::string out;
    for (int i = 1; i < lines; ++i)
        out += route::log_line(r.between(1, 24), r.between(1, 13), r.between(0, 1));
    const Cell& c = r.pick(places());
    return out + route::log_line(c.x, c.y, c.z);
}

// Every named key but F10, whose quit would end most runs early; the quit has a line of its own.
constexpr std::array<std::string_view, 26> kNamedKeys = {
    "Enter", "Esc", "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn",
    "Ins",   "Del", "F1",        "F2",  "F3",    "F4", "F5",   "F6",   "F7",    "F8",   "F9",  "F11",  "F12",
};
constexpr std::array<std::string_view, 8> kArrows = {"Up", "Down", "Left", "Right",
                                                     "Up", "Down", "Left", "Right"};
// The letters of the buttons in both cases, and letters a player may hit by mistake.
constexpr std::string_view kLetters = "NnDdPpVvRrOoTtAaQqHKMPxyz019#;.";
// With the mouse started, a mouse line where a dialog reads only keys stalls the run (as the script
// contract says): those runs open dialogs only through whole answered sequences, never by a stray key.
constexpr std::string_view kMouseRunLetters = "NnDdAaQqHKMxyz019#;.";
constexpr std::array<std::string_view, 22> kMouseRunNamedKeys = {
    "Enter", "Esc",  "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right", "Home", "End",
    "PgUp",  "PgDn", "Ins",       "Del", "F5",    "F6", "F7",   "F8",   "F9",    "F11",  "F12",
};
constexpr std::array<std::string_view, 14> kCzech = {"á", "č", "ď", "é", "ě", "í", "ň",
                                                     "ó", "ř", "š", "ť", "ú", "ů", "ž"};
constexpr std::array<std::string_view, 12> kGameParameters = {"/M", "/MONO", "/Z",  "/MZ", "/C", "/F",
                                                              "/H", "/SM",   "/SC", "/SF", "/B", "/S"};

// What a name typed into the save or load dialog may be: a planted name (or it in other letters), a
// new one, one too long, none.
std::string typed_name(Random& r, const std::vector<std::string>& names,
                       const std::vector<std::string>& odd) {
    const int roll = r.below(40);
    if (roll < 2) return "nova";
    if (roll < 4) return "žluťák";
    if (roll < 5) return "abcdefghij";  // a ninth character is refused
    if (roll < 6) return "";
    if (roll < 7 && !odd.empty()) return r.pick(odd);  // a save there ends the run with a fatal error
    if (roll < 11) {
        std::string n = r.pick(names);
        for (char& c : n)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return n;
    }
    return r.pick(names);
}

void add_dialog(Random& r, std::string& s, const char* fkey, const std::vector<std::string>& names,
                const std::vector<std::string>& odd, bool mouse) {
    s += std::string("key ") + fkey + "\n";
    s += r.chance(85) ? "key a\n" : "key n\n";
    const std::string name = typed_name(r, names, odd);
    if (!name.empty()) s += "type " + name + "\n";
    s += "key Enter\n";
    // A notice's any-key wait, or a key for the place when there is none.
    if (mouse || r.chance(70)) s += "key Space\n";
}

// A click on a movement button (north to down, the first eight handlers) or anywhere.
void add_click(Random& r, std::string& s) {
    int x = 0, y = 0;
    if (r.chance(50)) {
        const auto& b = shell::button_of(static_cast<world::Handler>(r.below(8)));
        x = r.between(b.rect.x1 + 1, b.rect.x2 - 1);
        y = r.between(b.rect.y1 + 1, b.rect.y2 - 1);
    } else {
        x = r.between(-20, 660);
        y = r.between(-20, 500);
    }
    s += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace

SoakCase make_case(std::uint64_t seed) {
    Random r(seed);
    SoakCase c;
    c.seed = seed;

    // Saved positions good and bad, and names that are no file.
    using K = Planted::Kind;
    c.planted.push_back({K::file, "start", route::log_line(16, 5, 1)});
    c.planted.push_back({K::file, "POZ", good_position(r, r.between(1, 40))});
    c.planted.push_back({K::file, "cesta", good_position(r, r.between(1, 400))});
    c.planted.push_back({K::file, "starý", good_position(r, 3) + (r.chance(50) ? "\x1a" : "\x1a junk")});
    if (r.chance(10)) c.planted.push_back({K::file, "velka", good_position(r, 32000)});
    c.planted.push_back({K::file, "smeti", std::string(r.between(0, 40), static_cast<char>(r.below(256)))});
    c.planted.push_back({K::file, "mimo", route::log_line(16, 5, 1) + "25 5 1\r\n"});
    c.planted.push_back({K::file, "nikde", route::log_line(16, 5, 1) + route::log_line(1, 1, 1)});
    c.planted.push_back({K::file, "pulka", "16 5 1\r\n16 6"});
    c.planted.push_back({K::directory, "adresar", ""});
    if (r.chance(30)) c.planted.push_back({K::pipe, "roura", ""});
    c.planted.push_back({K::link, "odkaz", "cesta"});
    c.planted.push_back({K::link, "mrtvy", "neni/nic"});
    if (r.chance(10)) c.planted.push_back({K::file, "korvel.cfg", "an earlier run's log\r\n"});
    std::vector<std::string> names, odd;
    for (const Planted& p : c.planted) {
        if (p.name == "korvel.cfg") continue;
        (p.kind == K::directory || p.kind == K::pipe ? odd : names).push_back(p.name);
    }

    // Game parameters: any of them, sometimes more than the four that are looked at.
    const int count = r.chance(10) ? r.between(5, 6) : r.between(0, 4);
    for (int i = 0; i < count; ++i) c.args.emplace_back(r.pick(kGameParameters));
    if (r.chance(70)) c.args.insert(c.args.begin(), "/B");  // most runs skip the opening screens
    if (r.chance(50)) c.args.insert(c.args.begin(), "/M");
    if (r.chance(30)) {
        const bool midnight = r.chance(50);
        char clock[40];
        std::snprintf(clock, sizeof clock, "--clock=%04d-%02d-%02dT%02d:%02d:%02d.%02d",
                      r.between(1980, 2099), r.between(1, 12), r.between(1, 28),
                      midnight ? 23 : r.between(0, 23), midnight ? 59 : r.between(0, 59), r.between(0, 59),
                      r.between(0, 99));
        c.args.insert(c.args.begin(), clock);
    }
    if (r.chance(4))
        c.args.insert(c.args.begin(), std::string("--adapter=") + (r.chance(50) ? "ega" : "none"));
    if (r.chance(40)) c.args.insert(c.args.begin(), "--printer=tisk.prn");

    // The script: the intro's key, then random play.
    std::string& s = c.script;
    s = r.chance(95) ? "key Enter\n" : "key q\n";
    if (r.chance(30)) s += "key Space\nkey Space\nkey Space\n";  // the opening screens, when shown
    const bool mouse = std::find(c.args.begin(), c.args.end(), "/M") != c.args.end();
    const std::string_view letters = mouse ? kMouseRunLetters : kLetters;
    const int mouse_share = mouse ? 200 : 50;
    const int lines = r.between(20, 250);
    for (int i = 0; i < lines; ++i) {
        int roll = r.below(1000);
        if (roll < mouse_share) {
            roll = r.below(10);
            if (roll < 6) add_click(r, s);
            else if (roll < 9)
                s += "mouse " + std::to_string(r.between(-50, 700)) + " " +
                     std::to_string(r.between(-50, 530)) + "\n";
            else s += r.chance(50) ? "press\n" : "release\n";
            continue;
        }
        roll = r.below(1000);
        if (roll < 350) s += "key " + std::string(r.pick(kArrows)) + "\n";
        else if (roll < 470)
            s += "key " + std::string(mouse ? r.pick(kMouseRunNamedKeys) : r.pick(kNamedKeys)) + "\n";
        else if (roll < 600)
            s += "key " + std::string(1, letters[static_cast<std::size_t>(r.below(letters.size()))]) + "\n";
        else if (roll < 640) s += "key " + std::string(r.pick(kCzech)) + "\n";
        else if (roll < 760) add_dialog(r, s, r.chance(50) ? "F2" : "F3", names, odd, mouse);
        else if (roll < 790) s += std::string("key F4\nkey ") + (r.chance(70) ? "a" : "n") + "\nkey Space\n";
        else if (roll < 830) s += "key F1\nkey Space\n";
        else if (roll < 860)
            s += "type " + std::string(r.pick(kCzech)) + "a " + std::string(r.pick(kCzech)) + "\n";
        else if (roll < 950)
            s +=
                "wait " + std::to_string(r.chance(90) ? r.between(0, 3000) : r.between(60000, 400000)) + "\n";
        else if (roll < 960) s += "shot obraz.png\n";
        else if (roll < 961) s += "key F10\nkey " + std::string(r.chance(80) ? "n" : "a") + "\n";
        else s += "key " + std::string(r.pick(kArrows)) + "\n";
    }
    if (r.chance(5)) s += "close\n";
    return c;
}

}  // namespace soak
