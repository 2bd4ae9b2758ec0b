// The city map's cell table against the world, what the map drawing leaves set for the winning
// sequence, and the winning sequence's three screens, key waits, cues and ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "citymap/map_cells.h"
#include "citymap/map_drawing.h"
#include "citymap/winning_sequence.h"
#include "items_fixture.h"
#include "platform/drawing/fonts.h"
#include "world/place_table.h"

namespace {

// Tally of map squares by kind, starting at zero.
struct Kinds {
    int plain = 0, deadly = 0, looping = 0, possible_end = 0;
};

}  // namespace

TEST(MapCells, SeventyCellsOfFourKindsExactlyWhereThePlacesAre) {
    std::set<std::pair<int, int>> drawn;
    Kinds k;
    for (int y = 1; y <= citymap::kRows; ++y) {
        for (int x = 1; x <= citymap::kColumns; ++x) {
            const citymap::Cell cell = citymap::cell_kind(x, y);
            // An empty result means no square is drawn at this cell, so it has to be skipped
            // before the switch dereferences it.
            if (!cell) continue;
            switch (*cell) {
            case world::MapKind::plain: ++k.plain; break;
            case world::MapKind::deadly: ++k.deadly; break;
            case world::MapKind::looping: ++k.looping; break;
            case world::MapKind::possible_end: ++k.possible_end; break;
            }
            drawn.insert({x, y});
        }
    }
    // Each cell is visited once, so the set's size equals the sum of the four tallies below: 56 +
    // 8 + 3 + 3 = 70.
    EXPECT_EQ(drawn.size(), 70u);
    EXPECT_EQ(k.plain, 56);
    EXPECT_EQ(k.deadly, 8);
    EXPECT_EQ(k.looping, 3);
    EXPECT_EQ(k.possible_end, 3);

    // Either level counts; the map's kind of each cell agrees with the place there.
    std::set<std::pair<int, int>> places;
    for (const world::Place& p : world::place_table()) {
        // Places that share x and y but differ in z collapse into one entry here, which makes the
        // set comparable with the flat map.
        places.insert({p.x, p.y});
        EXPECT_EQ(citymap::cell_kind(p.x, p.y), p.map_kind) << int(p.x) << "," << int(p.y) << "," << int(p.z);
    }
    // Set equality works both ways: a square with no place under it fails, and so does a place
    // with no square. The loop above covers only the places.
    EXPECT_EQ(drawn, places);
    // Column 0 lies outside the 1-based range walked above, so the lookup has to cope with
    // coordinates off the grid as well as with gaps inside it.
    EXPECT_EQ(citymap::cell_kind(0, 5), citymap::kNoSquare);
    EXPECT_EQ(citymap::cell_kind(25, 10), citymap::kNoSquare);
    EXPECT_EQ(citymap::cell_kind(19, 14), citymap::kNoSquare);
}

TEST(MapCells, ExtraThickEdgesLieBetweenTwoNeighbouringSquares) {
    for (const citymap::CellPair& e : citymap::kThickInnerEdges) {
        // A distance of 1 means the two squares share a side: a diagonal pair would give 2, and a
        // square paired with itself 0.
        EXPECT_EQ(std::abs(e.x1 - e.x2) + std::abs(e.y1 - e.y2), 1);
        EXPECT_NE(citymap::cell_kind(e.x1, e.y1), citymap::kNoSquare);
        EXPECT_NE(citymap::cell_kind(e.x2, e.y2), citymap::kNoSquare);
        // The pair is asked for in the opposite order to the table's, so the lookup must not
        // depend on which square is named first.
        EXPECT_TRUE(citymap::is_thick_inner_edge(e.x2, e.y2, e.x1, e.y1));
    }
    // These two squares pass the distance check (|3 - 4| + 0 = 1), so this shows that being
    // neighbours is not enough: the pair must be in the table.
    EXPECT_FALSE(citymap::is_thick_inner_edge(3, 2, 4, 2));
}

namespace {

// Keeps the justification of each text drawn while it is the observer. Both vectors grow together,
// so index i in each describes the same text.
struct TextLog final : platform::TextObserver {
    std::vector<platform::VJustify> v;
    std::vector<platform::HJustify> h;
    void text_drawn(int, int, const platform::TextStyle&, int, platform::HJustify hj, platform::VJustify vj,
                    std::string_view) override {
        h.push_back(hj);
        v.push_back(vj);
    }
};

}  // namespace

TEST(MapDrawing, LeavesWhiteDottedSmallFontAndTheAlignmentItWasGiven) {
    for (const platform::VJustify align : {platform::VJustify::bottom, platform::VJustify::top}) {
        platform::Framebuffer fb;
        platform::Graphics g{fb};
        TextLog log;
        g.set_observer(&log);
        // Neither value is one expected afterwards, so the left and `align` checks below hold only
        // if the drawing sets the justification itself.
        g.set_text_justify(platform::HJustify::centre, platform::VJustify::centre);
        citymap::draw_city_map(g, 50, 50, align);
        EXPECT_EQ(g.colour(), 15);
        EXPECT_EQ(g.line_style(), platform::LineStyle::dotted);
        EXPECT_EQ(g.line_thickness(), platform::kNormalWidth);
        EXPECT_EQ(g.text_style().font, platform::kSmallFont);
        EXPECT_EQ(g.text_style().size, 4);
        EXPECT_EQ(g.hjustify(), platform::HJustify::left);
        EXPECT_EQ(g.vjustify(), align);
        // 41 texts in all. The assertion stops the test here on a wrong count; otherwise an empty
        // log would pass the loop below without checking anything.
        ASSERT_EQ(log.v.size(), 24u + 13u + 4u);
        for (std::size_t i = 0; i < log.v.size(); ++i) {
            EXPECT_EQ(log.v[i], align);
            EXPECT_EQ(log.h[i], platform::HJustify::left);
        }
        // Drawn onto what was there: no background of its own.
        EXPECT_EQ(fb.at(600, 460), 0);
    }
}

TEST(MapDrawing, SquareFillsItsCornersInclusiveThenItsEdgesInTheCurrentStyle) {
    platform::Framebuffer fb;
    platform::Graphics g{fb};
    // Background 4, edge colour 2 and pattern colour 15 all differ from black, so a pixel's value
    // tells whether it was left alone, outlined, lit by the pattern or filled with black.
    g.set_bk_colour(4);
    g.clear_device();
    g.set_colour(2);
    citymap::draw_map_square(g, 101, 203, world::MapKind::deadly);
    EXPECT_EQ(g.bk_colour(), 0);  // the pattern's 0-bits are black whatever the background was
    // The side is 21 pixels, both ends included: x runs from 101 to 121 and y from 203 to 223.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(fb.at(101 + i, 203), 2);
        EXPECT_EQ(fb.at(101 + i, 223), 2);
        EXPECT_EQ(fb.at(101, 203 + i), 2);
        EXPECT_EQ(fb.at(121, 203 + i), 2);
    }
    EXPECT_EQ(fb.at(102, 204), 15);  // even x, even y
    EXPECT_EQ(fb.at(103, 204), 0);
    EXPECT_EQ(fb.at(102, 205), 0);
    // One pixel beyond the left and right edges the old background still shows, so the square does
    // not spill over.
    EXPECT_EQ(fb.at(100, 210), 4);
    EXPECT_EQ(fb.at(122, 210), 4);

    // Drawn over the deadly square on purpose: the plain fill must black out the pattern's lit
    // pixels, not just leave the inside alone. The loop counts the 19 by 19 pixels within the
    // edges.
    citymap::draw_map_square(g, 101, 203, world::MapKind::plain);
    int lit = 0;
    for (int y = 204; y <= 222; ++y)
        for (int x = 102; x <= 120; ++x) lit += fb.at(x, y) != 0;
    EXPECT_EQ(lit, 0);
}

namespace {

using items_test::text_line;

// A test calls start() with the keys to be pressed, then run_sequence(), and then reads the
// outcome from the transcript, the files or the framebuffer.
class WinningSequence : public items_test::ItemsFixture {
protected:
    // Runs the sequence to its end; returns the exit code.
    int run_sequence() {
        citymap::winning_sequence(*game);
        if (machine->ended()) return machine->exit_code();
        // ADD_FAILURE does not leave the function, so a value is still needed; -1 matches no exit
        // code expected here, and the caller's check fails too.
        ADD_FAILURE() << "the sequence returned without ending the program";
        return -1;
    }
    // Each needle found in a transcript line after the one before.
    void expect_in_order(const std::vector<std::string>& needles) {
        const std::vector<std::string> all = lines();
        // The position only moves forward and steps past each match, so one line cannot satisfy
        // two needles: a cue listed twice must appear twice. Unlisted lines in between are passed
        // over.
        std::size_t at = 0;
        for (const std::string& n : needles) {
            while (at < all.size() && all[at].find(n) == std::string::npos) ++at;
            // A failed ASSERT returns from this helper only; the calling test carries on with its
            // next statement.
            ASSERT_LT(at, all.size()) << "missing, or out of order: " << n;
            ++at;
        }
    }
    // Counts lines that contain the needle, so a line holding it twice still counts once.
    int count_lines(const std::string& needle) {
        int n = 0;
        for (const std::string& l : lines()) n += l.find(needle) != std::string::npos;
        return n;
    }
};

// The prompt of the first two screens. The last screen's prompt starts with the same words but
// goes on differently instead of ending in dots, so searching for this text does not find it.
const std::string kAnyKey = "Čekám na stisknutí libovolné klávesy...";

}  // namespace

TEST_F(WinningSequence, ThreeScreensOneKeyEachThenTheLogIsGoneAndExitOne) {
    // Extended keys: each closes one screen, so a half-read key would end the sequence early.
    start(items_test::keys({"Down", "F1", "Left"}));
    // Checked beforehand, so that the file's absence afterwards shows that the sequence removed
    // it.
    ASSERT_TRUE(std::filesystem::exists(route::kLogName));
    EXPECT_EQ(run_sequence(), 1);
    EXPECT_FALSE(std::filesystem::exists(route::kLogName));
    // Together with the exit code this fixes the number of key waits: three keys were given and
    // none may be left over.
    EXPECT_FALSE(input_left());
    EXPECT_FALSE(machine->in_graphics_mode());

    expect_in_order({
        text_line(320, 22, 5, 0, 15, "Bravo ! Podařilo se ti zvítězit !"),
        text_line(320, 50, 5, 0, 15, "Zlikvidoval jsi všechny Brannoky :"),
        text_line(320, 110, 5, 0, 15, "T.K. (zastřelen)"),
        text_line(320, 140, 5, 0, 15, "Tobb Brannok (zemřel na infarkt)"),
        text_line(320, 170, 5, 0, 15, "Orlaine (oběšena)"),
        text_line(320, 200, 5, 0, 15, "Wenby (zemřela na šok)"),
        text_line(320, 230, 5, 0, 15, "Tiviana (uhořela)"),
        text_line(320, 260, 5, 0, 15, "Dufy (uhořel)"),
        text_line(320, 290, 5, 0, 15, "Miss Gwenna (uhořela)"),
        text_line(320, 320, 5, 0, 15, "Ostatní uhořeli na ranči Tallowick."),
        text_line(320, 380, 5, 0, 15, "Nyní si můžeš prohlédnout"),
        text_line(320, 410, 5, 0, 15, "mapku Korvelu i s rančem Tallowick."),
        text_line(320, 455, 2, 4, 14, kAnyKey),
        "cue ding.wav",
        // The map with its texts standing on their point, and the prompt starting at x = 320.
        text_line(90, 350, 2, 4, 15, "Smrtelené políčko (nezbývá nic jiného než ukončit hru)", "0,0"),
        text_line(55, 30, 2, 4, 15, "1", "0,0"),
        text_line(90, 420, 2, 4, 15, "Políčka s možným koncem hry (hlídaná policejní hlídkou)", "0,0"),
        text_line(320, 455, 2, 4, 14, kAnyKey, "0,0"),
        "cue ding.wav",
        text_line(320, 22, 5, 0, 15, "Děkujeme ti, že jsi si naši"),
        text_line(320, 50, 5, 0, 15, "textovou hru Korvel zahrál."),
        text_line(320, 80, 5, 0, 15, "Věříme, že se ti aspoň trochu líbila"),
        text_line(320, 110, 5, 0, 15, "a budeš se těšit na další produkty spolku"),
        text_line(320, 155, 5, 0, 14, "Quillmoth."),
        text_line(320, 455, 2, 4, 14, "Čekám na stisknutí libovolné klávesy k ukončení programu."),
        "cue uvod.voc",
        "cue ding.wav",
        "mode text",
        "exit 1",
    });
    // Three dings and one uvod.voc. The ordered search ignores extra lines, so only this count
    // would catch an additional cue.
    EXPECT_EQ(count_lines("cue "), 4);
}

// Sound affects the cues alone: the three key waits, the removal of the log and the exit code stay
// as they are with sound on.
TEST_F(WinningSequence, WithSoundOffNoCueIsPlayed) {
    start(items_test::keys({"x", "Enter", "F10"}));
    game->state.sound_off = true;
    EXPECT_EQ(run_sequence(), 1);
    EXPECT_FALSE(std::filesystem::exists(route::kLogName));
    EXPECT_EQ(count_lines("cue "), 0);
    // Two for three screens, because the closing screen words its prompt differently.
    EXPECT_EQ(count_lines(kAnyKey), 2);
}

TEST_F(WinningSequence, MapScreenStandsOnThePanelWithItsPromptStartingAtTheMiddle) {
    // One key, then the input runs out at the map's key wait: the screen is left as the player sees it.
    start(items_test::keys({"x"}));
    game->state.panel_colour = 9;
    // Running out of input ends the program with 0, not the 1 of a finished sequence, so this also
    // shows that the run stopped early.
    EXPECT_EQ(run_sequence(), 0);
    const platform::Framebuffer& fb = machine->framebuffer();
    EXPECT_EQ(fb.at(2, 2), 0);      // cleared before the first panel
    EXPECT_EQ(fb.at(600, 300), 9);  // the panel behind the map
    EXPECT_EQ(fb.at(350, 140), 7);  // the start square's edge
    EXPECT_EQ(fb.at(360, 140), 0);  // and its black inside
    EXPECT_EQ(fb.at(132, 72), 15);  // the deadly pattern at (5, 2)
    // Counts pixels of the prompt's colour, 14, on either side of x = 320 in a band around its
    // height. Centred text would put some on the left.
    int left_of_320 = 0, right_of_320 = 0;
    for (int y = 430; y <= 462; ++y)
        for (int x = 30; x < 600; ++x)
            if (fb.at(x, y) == 14) (x < 320 ? left_of_320 : right_of_320)++;
    EXPECT_EQ(left_of_320, 0);
    // Without this the zero on the left would also hold if no prompt had been drawn.
    EXPECT_GT(right_of_320, 0);
    for (int x = 300; x < 600; ++x) EXPECT_NE(fb.at(x, 456), 14) << x;  // ends above y = 455
}
