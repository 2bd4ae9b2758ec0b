// The captions of the play screen as a player sees them after pressing the buttons above them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/drawing/fonts.h"
#include "platform/kamenicky.h"

namespace {

struct Box {
    std::string text;
    int x1, y1, x2, y2;
};

// The captions the first play screen writes in the small font at size 4, from "Aktuální pozice" to
// the inventory's heading, each with the pixels its letters and accents can reach.
std::vector<Box> captions(const harness::Run& r) {
    std::vector<Box> boxes;
    const int first = r.find("\"Aktuální\"");
    const int last = r.find("\"získaných věcí :\"", std::max(first, 0));
    for (int i = first; first >= 0 && i <= last; ++i) {
        const std::string& line = r.transcript[i];
        int x = 0, y = 0;
        if (line.find(" font=2 size=4 ") == std::string::npos ||
            std::sscanf(line.c_str(), "text %d %d", &x, &y) != 2)
            continue;
        const std::size_t open = line.find('"');
        const std::string text = line.substr(open + 1, line.size() - open - 2);
        const int w =
            platform::stroked_text_width(platform::kSmallFont, 4, platform::utf8_to_kamenicky(text));
        boxes.push_back({text, x - w / 2 - 1, y - 8, x + w / 2 + 1, y + 4});
    }
    return boxes;
}

int differing(const harness::Shot& a, const harness::Shot& b, const Box& box) {
    int n = 0;
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

}  // namespace

// Every button drawn again, pressed and released, leaves every caption as it was: the ones under the
// arrows, the function keys and the Útok button included.
TEST(Captions, EveryButtonPressLeavesEveryCaptionAsItWas) {
    const struct {
        const char* button;
        const char* keys;  // the press, and what closes whatever it opens
    } presses[] = {
        {"north", "key Up\n"},
        {"south", "key Down\n"},
        {"west", "key Left\n"},
        {"east", "key Right\n"},
        {"up", "key n\n"},
        {"down", "key d\n"},
        {"drop", "key p\nkey Esc\n"},
        {"take", "key v\nkey Esc\n"},
        {"examine", "key r\nkey Esc\n"},
        {"use", "key o\nkey Esc\n"},
        {"attack", "key t\nkey Esc\n"},
        {"hint", "key F1\nkey Esc\n"},
        {"save", "key F2\nkey Esc\n"},
        {"load", "key F3\nkey Esc\n"},
        {"print", "key F4\nkey Esc\n"},
        {"quit", "key F10\nkey n\n"},
    };
    // the start place, and (16,9,1) where the way leads east and west as well
    const char* const places[] = {"", "key Down\nkey Down\nkey Down\nkey Down\n"};
    for (const char* place : places)
        for (const auto& p : presses) {
            SCOPED_TRACE(std::string(p.button) + " after \"" + place + "\"");
            harness::Sandbox box;
            const harness::Run r = box.run(
                KORVEL_BIN,
                std::string("key Enter\n") + place + "shot a.png\n" + p.keys + "wait 500\nshot b.png\n",
                {"/B"});
            EXPECT_EQ(r.exit_code, 0);
            const std::vector<Box> boxes = captions(r);
            ASSERT_EQ(boxes.size(),
                      21u);  // Aktuální pozice, ten under the function keys, the date, four arrows, ...
            const harness::Shot before = box.shot("a.png");
            const harness::Shot after = box.shot("b.png");
            for (const Box& c : boxes) EXPECT_EQ(differing(before, after, c), 0) << c.text;
        }
}

// A text button's label keeps a blank row below the button's top ring: the čárka of "Útok" stood on
// the ring. The rectangles are the play screen's text buttons.
TEST(Captions, TextButtonLabelsKeepClearOfTheirTopRing) {
    struct Button {
        const char* label;
        int x1, y1, x2;
    };
    const Button buttons[] = {{"Nahoru", 365, 100, 420}, {"Dolu", 365, 135, 420},
                              {"Polož", 450, 100, 505},  {"Vezmi", 450, 135, 505},
                              {"Použij", 535, 100, 615}, {"Prozkoumej", 535, 135, 615},
                              {"Útok", 535, 170, 615}};
    for (const char* lang : {"--lang=cs", "--lang=en"}) {
        harness::Sandbox box;
        const harness::Run r = box.run(KORVEL_BIN, "key Enter\nshot released.png\n", {"/B", lang});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const harness::Shot shot = box.shot("released.png");
        for (const Button& b : buttons) {
            const int fill = shot.at(b.x1 + 1, b.y1 + 1);
            int inked = 0;
            for (int x = b.x1 + 1; x < b.x2; ++x) inked += shot.at(x, b.y1 + 1) != fill;
            EXPECT_EQ(inked, 0) << lang << " " << b.label;
            // the ring itself, white, is the row looked under
            EXPECT_EQ(shot.at(b.x1 + 1, b.y1), 15) << b.label << ": the ring is not where it is looked for";
        }
    }
}
