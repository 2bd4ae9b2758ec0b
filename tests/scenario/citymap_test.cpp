// The map viewer as a player meets it: the drawn map pixel by pixel, its texts, and how it ends.
// (Q at the intro and the refused adapters of both programs are in startup_test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "harness.h"
#include "reference/places.h"

using harness::Sandbox;

namespace {

class ViewerMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        box_ = new Sandbox;
        run_ = new harness::Run(box_->run(CITYMAP_BIN, "key Enter\nshot map.png\nkey x\n"));
        shot_ = new harness::Shot(box_->shot("map.png"));
    }
    static void TearDownTestSuite() {
        delete shot_;
        delete run_;
        delete box_;
    }
    static int px(int x, int y) { return shot_->at(x, y); }

    static Sandbox* box_;
    static harness::Run* run_;
    static harness::Shot* shot_;
};
Sandbox* ViewerMap::box_ = nullptr;
harness::Run* ViewerMap::run_ = nullptr;
harness::Shot* ViewerMap::shot_ = nullptr;

// The left/top corner of the square of cell (x, y).
int cell_x(int x) { return 50 + 20 * (x - 1); }
int cell_y(int y) { return 50 + 20 * (y - 1); }

// The white pixels of each kind's pattern, which lines up with the screen, not with the square.
bool plain_white(int, int) { return false; }
bool deadly_white(int x, int y) { return x % 2 == 0 && y % 2 == 0; }
bool looping_white(int x, int y) { return (x & 7) + (y & 7) == 7; }
bool possible_end_white(int x, int y) { return (x & 7) == (y & 7); }

// Pixels inside a square, clear of its edges (thick ones included), that differ from the pattern.
int off_pattern(const harness::Shot& s, int left, int top, const std::function<bool(int, int)>& white) {
    int wrong = 0;
    for (int y = top + 2; y <= top + 18; ++y)
        for (int x = left + 2; x <= left + 18; ++x) wrong += s.at(x, y) != (white(x, y) ? 15 : 0);
    return wrong;
}

std::string small_white_top_left(int x, int y, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " font=2 size=4 colour=15 justify=0,2 \"" +
           text + "\"";
}

}  // namespace

TEST_F(ViewerMap, EndsWithExitZeroAfterTheKey) {
    EXPECT_EQ(run_->exit_code, 0);
    const int graphics = run_->find("mode graphics");
    ASSERT_GE(graphics, 0);
    EXPECT_GT(run_->find("mode text", graphics), graphics);
    EXPECT_EQ(run_->transcript.back(), "exit 0");
}

TEST_F(ViewerMap, SquareEdgesThinInsideThickAtTheCityEdge) {
    // Cell (1, 2): thick top and left (nothing above, the grid's border), thin right and bottom.
    for (int d : {-1, 0, 1}) {
        EXPECT_EQ(px(60, 70 + d), 7) << d;
        EXPECT_EQ(px(50 + d, 80), 7) << d;
    }
    EXPECT_EQ(px(60, 68), 0);
    EXPECT_EQ(px(60, 72), 0);
    EXPECT_EQ(px(48, 80), 0);
    EXPECT_EQ(px(52, 80), 0);
    EXPECT_EQ(px(70, 80), 7);
    EXPECT_EQ(px(69, 80), 0);
    EXPECT_EQ(px(71, 80), 0);
    EXPECT_EQ(px(60, 90), 7);
    EXPECT_EQ(px(60, 89), 0);
    EXPECT_EQ(px(60, 91), 0);

    // Between two squares, thick only where the table says so: (4, 2)|(5, 2) yes, (3, 2)|(4, 2) no.
    for (int d : {-1, 0, 1}) EXPECT_EQ(px(130 + d, 80), 7) << d;
    EXPECT_EQ(px(110, 80), 7);
    EXPECT_EQ(px(109, 80), 0);
    EXPECT_EQ(px(111, 80), 0);
    // (23, 10) over (23, 11) is thick too; (22, 11)|(23, 11) is not.
    for (int d : {-1, 0, 1}) EXPECT_EQ(px(500, 250 + d), 7) << d;
    EXPECT_EQ(px(489, 260), 0);
    EXPECT_EQ(px(491, 260), 0);
}

TEST_F(ViewerMap, SquaresShowTheirKindInside) {
    // Patterns line up with the screen, not with the square.
    struct Case {
        const char* what;
        int left, top;
        std::function<bool(int, int)> white;
    };
    const auto none = plain_white, deadly = deadly_white, looping = looping_white;
    const auto possible_end = possible_end_white;
    const Case cases[] = {
        {"start (16, 5), plain", cell_x(16), cell_y(5), none},
        {"(5, 2), deadly", cell_x(5), cell_y(2), deadly},
        {"(10, 4), looping", cell_x(10), cell_y(4), looping},
        {"(18, 6), possible end", cell_x(18), cell_y(6), possible_end},
        {"(23, 11), on level 0 only", cell_x(23), cell_y(11), none},
        {"legend, deadly", 50, 350, deadly},
        {"legend, looping", 50, 370, looping},
        {"legend, possible end", 50, 390, possible_end},
        {"legend, patrolled", 50, 420, none},
    };
    for (const Case& c : cases) EXPECT_EQ(off_pattern(*shot_, c.left, c.top, c.white), 0) << c.what;
    // The level-0-only cell has its own square: a thick edge below it, a thin one towards (24, 11).
    EXPECT_EQ(px(500, 271), 7);
    EXPECT_EQ(px(510, 260), 7);
    EXPECT_EQ(px(511, 260), 0);
    // The start cell's edges are grey: no panel behind the map.
    EXPECT_EQ(px(350, 140), 7);
    EXPECT_EQ(px(360, 130), 7);
}

// Every cell of the grid against the game's reference data: the kind of the place there (on either
// level), and black where there is none.
TEST_F(ViewerMap, EveryCellShowsTheKindOfItsReferencePlace) {
    for (int y = 1; y <= 13; ++y) {
        for (int x = 1; x <= 24; ++x) {
            std::function<bool(int, int)> white = plain_white;
            for (const reference::PlaceRow& p : reference::kPlaces) {
                if (p.x != x || p.y != y) continue;
                if (p.kind == "deadly") white = deadly_white;
                else if (p.kind == "looping") white = looping_white;
                else if (p.kind == "possible end") white = possible_end_white;
            }
            EXPECT_EQ(off_pattern(*shot_, cell_x(x), cell_y(y), white), 0) << "cell " << x << "," << y;
        }
    }
}

TEST_F(ViewerMap, CellsWithoutAPlaceStayBlack) {
    int lit = 0;
    for (int y = 45; y <= 67; ++y)
        for (int x = 45; x <= 68; ++x) lit += px(x, y) != 0;  // cell (1, 1)
    for (int y = 110; y <= 128; ++y)
        for (int x = 292; x <= 328; ++x) lit += px(x, y) != 0;  // cells (13, 4) and (14, 4)
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(px(600, 460), 0);
}

TEST_F(ViewerMap, PatrolledAreaAndLastLegendSquareAreDottedWhite) {
    struct Segment {
        int x1, y1, x2, y2;
    };
    const Segment outline[] = {{330, 170, 530, 170}, {530, 170, 530, 250}, {530, 250, 470, 250},
                               {470, 250, 470, 270}, {470, 270, 330, 270}, {330, 270, 330, 170},
                               {50, 420, 70, 420},   {70, 420, 70, 440},   {70, 440, 50, 440},
                               {50, 440, 50, 420}};
    for (const Segment& s : outline) {
        const int n = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1;
        const int sx = (s.x2 > s.x1) - (s.x2 < s.x1), sy = (s.y2 > s.y1) - (s.y2 < s.y1);
        int white = 0;
        for (int i = 0; i < n; ++i) white += px(s.x1 + i * sx, s.y1 + i * sy) == 15;
        EXPECT_GT(white, n * 2 / 5) << s.x1 << "," << s.y1;
        EXPECT_LT(white, n * 3 / 5 + 2) << s.x1 << "," << s.y1;
    }
    // Thin: nothing beside the dotted legend square's edge, grey on both sides of the thick ones.
    EXPECT_EQ(px(49, 430), 0);
    EXPECT_EQ(px(51, 430), 0);
    for (int top : {350, 370, 390})
        for (int d : {-1, 0, 1}) EXPECT_EQ(px(50 + d, top + 10), 7) << top;
}

TEST_F(ViewerMap, NumbersAndLegendHangBelowTheirPointAlignedLeft) {
    std::vector<std::string> expected;
    for (int x = 1; x <= 24; ++x)
        expected.push_back(small_white_top_left(55 + 20 * (x - 1), 30, std::to_string(x)));
    for (int y = 1; y <= 13; ++y)
        expected.push_back(small_white_top_left(30, 55 + 20 * (y - 1), std::to_string(y)));
    expected.push_back(
        small_white_top_left(90, 350, "Smrtelené políčko (nezbývá nic jiného než ukončit hru)"));
    expected.push_back(
        small_white_top_left(90, 370, "Zacyklující políčko (lze jít jenom jedním směrem donekonečna)"));
    expected.push_back(small_white_top_left(
        90, 390, "Políčko s možným koncem hry (zde záleží jakou logickou chybu uděláš)"));
    expected.push_back(
        small_white_top_left(90, 420, "Políčka s možným koncem hry (hlídaná policejní hlídkou)"));
    for (const std::string& line : expected) EXPECT_TRUE(run_->has(line)) << line;
    int texts = 0;
    for (const std::string& line : run_->transcript) texts += line.rfind("text ", 0) == 0;
    EXPECT_EQ(texts, static_cast<int>(expected.size())) << "no prompt or other text";
}

TEST(Viewer, ArrowKeyAtTheIntroShowsTheMapUntilAFurtherKey) {
    {
        Sandbox box;
        const auto r = box.run(CITYMAP_BIN, "key Down\nshot a.png\n");
        EXPECT_EQ(r.exit_code, 0);  // the script ran out: a window close
        EXPECT_TRUE(r.has("mode graphics"));
        EXPECT_FALSE(r.has("mode text")) << "the map closed without a key";
        EXPECT_EQ(box.shot("a.png").at(cell_x(16), cell_y(5) + 10), 7);
    }
    {
        Sandbox box;
        const auto r = box.run(CITYMAP_BIN, "key Down\nshot a.png\nkey Left\n");
        EXPECT_EQ(r.exit_code, 0);
        ASSERT_GE(r.transcript.size(), 2u);
        EXPECT_EQ(r.transcript[r.transcript.size() - 2], "mode text");
        EXPECT_EQ(r.transcript.back(), "exit 0");
        EXPECT_EQ(box.shot("a.png").at(cell_x(16), cell_y(5) + 10), 7);
    }
}
