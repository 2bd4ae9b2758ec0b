// The play screen as drawn, against the game's reference data in tests/reference/layout.h: the rings of
// every panel and button on the pixels the reference puts them, the position box's bevel, the rule
// under the button row, and every caption and label where the transcript shows it drawn.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "platform/kamenicky.h"
#include "platform/transcript.h"
#include "reference/layout.h"

using harness::Sandbox;

namespace {

constexpr int kPanelColour = 1;  // no colour option: panels and buttons are blue
constexpr int kButtonColour = 1;

// A rounded widget's outline runs on rows y1 and y2 and on columns x1 - 10 and x2 + 10, in white, with
// light grey, dark grey and black rings outside it (a panel has them inside too); `pass` counts out.
struct Ring {
    int offset, colour;
};
constexpr Ring kOutside[] = {{0, 15}, {1, 7}, {2, 8}, {3, 0}};

std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Looked at on the column cx across the top and bottom and on the row cy across the sides, by default
// the middle ones; a neighbour drawn later may cover the outer rings on the left from `covered_from` out.
void expect_rings(const harness::Shot& s, const reference::Box& b, bool panel, int fill,
                  const std::string& what, int cx = -1, int cy = -1, int covered_from = 4) {
    if (cx < 0) cx = (b.x1 + b.x2) / 2;
    if (cy < 0) cy = (b.y1 + b.y2) / 2;
    for (const Ring& r : kOutside) {
        const struct {
            int x, y;
        } points[] = {{cx, b.y1 - r.offset},
                      {cx, b.y2 + r.offset},
                      {b.x1 - 10 - r.offset, cy},
                      {b.x2 + 10 + r.offset, cy}};
        for (const auto& p : points) {
            if (p.x == b.x1 - 10 - r.offset && r.offset >= covered_from) continue;
            EXPECT_EQ(s.at(p.x, p.y), r.colour) << what << " outside ring at " << at(p.x, p.y);
        }
        if (!panel || r.offset == 0) continue;
        const struct {
            int x, y;
        } inner[] = {{cx, b.y1 + r.offset},
                     {cx, b.y2 - r.offset},
                     {b.x1 - 10 + r.offset, cy},
                     {b.x2 + 10 - r.offset, cy}};
        for (const auto& p : inner)
            EXPECT_EQ(s.at(p.x, p.y), r.colour) << what << " inner ring at " << at(p.x, p.y);
    }
    // The face starts right inside the rings.
    const int in = panel ? 4 : 1;
    EXPECT_EQ(s.at(cx, b.y1 + in), fill) << what << " face at " << at(cx, b.y1 + in);
    EXPECT_EQ(s.at(b.x1 - 10 + in, cy), fill) << what << " face at " << at(b.x1 - 10 + in, cy);
    EXPECT_EQ(s.at(b.x2 + 10 - in, cy), fill) << what << " face at " << at(b.x2 + 10 - in, cy);
}

std::string text_line(int x, int y, int font, int size, int colour, std::string_view utf8) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " font=" + std::to_string(font) +
           " size=" + std::to_string(size) + " colour=" + std::to_string(colour) + " justify=1,1 " +
           platform::Transcript::quote(platform::utf8_to_kamenicky(utf8));
}

// The two overlays that recolour a label's first and second letter, as long as the label.
std::string overlay(std::string_view kamenicky, int which) {
    std::string o(kamenicky.size(), ' ');
    if (which == 0) o[0] = kamenicky[0];
    else if (kamenicky.size() > 1) o[1] = kamenicky[1];
    return platform::kamenicky_to_utf8(o);
}

class ReferenceScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        box_ = new Sandbox;
        run_ = new harness::Run(box_->run(KORVEL_BIN, "key Enter\nshot start.png\n", {"/B"}));
        shot_ = new harness::Shot(box_->shot("start.png"));
    }
    static void TearDownTestSuite() {
        delete shot_;
        delete run_;
        delete box_;
    }
    static Sandbox* box_;
    static harness::Run* run_;
    static harness::Shot* shot_;
};
Sandbox* ReferenceScreen::box_ = nullptr;
harness::Run* ReferenceScreen::run_ = nullptr;
harness::Shot* ReferenceScreen::shot_ = nullptr;

TEST_F(ReferenceScreen, PanelsAndTheirRingsStandOnTheReferencePixels) {
    ASSERT_EQ(run_->exit_code, 0) << run_->err;
    // The frame away from the panels whose outer rings lie over its inner ones.
    expect_rings(*shot_, reference::kScreenFrame, true, kPanelColour, "frame", 560, 165);
    expect_rings(*shot_, reference::kDialogPanel, true, kPanelColour, "dialog panel");
    // The place's description fills the area white.
    expect_rings(*shot_, reference::kDescriptionArea, true, 15, "description area");
    // The description area's rings lie over the inventory panel's outer two on the left.
    expect_rings(*shot_, reference::kInventoryPanel, true, kPanelColour, "inventory panel", -1, -1, 2);
    expect_rings(*shot_, reference::kDatePanel, true, kPanelColour, "date panel");
}

TEST_F(ReferenceScreen, ThePositionBoxAndTheRule) {
    const reference::Box b = reference::kPositionBox;
    const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    // Light edges top and left in the colour + 8, dark ones bottom and right, two pixels each.
    for (int d : {1, 2}) {
        EXPECT_EQ(shot_->at(cx, b.y1 - d), kPanelColour + 8) << d;
        EXPECT_EQ(shot_->at(b.x1 - d, cy), kPanelColour + 8) << d;
        EXPECT_EQ(shot_->at(cx, b.y2 + d), 0) << d;
        EXPECT_EQ(shot_->at(b.x2 + d, cy), 0) << d;
    }
    EXPECT_EQ(shot_->at(b.x1, b.y1), kPanelColour);
    EXPECT_EQ(shot_->at(b.x2, b.y2), kPanelColour);
    EXPECT_NE(shot_->at(cx, b.y1 - 3), kPanelColour + 8);
    const reference::Box r = reference::kRule;
    for (int x : {r.x1, (r.x1 + r.x2) / 2, r.x2}) EXPECT_EQ(shot_->at(x, r.y1), 15) << "rule at " << x;
    EXPECT_NE(shot_->at(r.x1 - 1, r.y1), 15);
    EXPECT_NE(shot_->at(r.x2 + 1, r.y1), 15);
}

TEST_F(ReferenceScreen, EveryButtonIsDrawnOnItsReferenceRectangle) {
    for (const reference::ButtonRow& b : reference::kButtons)
        expect_rings(*shot_, b.rect, false, kButtonColour, std::string(b.name));
}

TEST_F(ReferenceScreen, EveryLabelAndCaptionIsDrawnWhereTheReferencePutsIt) {
    for (const reference::ButtonRow& b : reference::kButtons) {
        SCOPED_TRACE(std::string(b.name));
        const std::string label = platform::utf8_to_kamenicky(b.label);
        const double cx = (b.rect.x1 + b.rect.x2) / 2.0;
        if (b.kind == reference::Kind::key) {
            const int cy = static_cast<int>((b.rect.y1 + b.rect.y2) / 2.0);
            EXPECT_TRUE(run_->has(text_line(static_cast<int>(cx), cy, 0, 1, 11, b.label)));
        } else {
            const int cy = static_cast<int>((b.rect.y1 + b.rect.y2) / 2.0 - 3);
            EXPECT_TRUE(run_->has(text_line(static_cast<int>(cx), cy, 2, 5, 15, b.label)));
            EXPECT_TRUE(run_->has(text_line(static_cast<int>(cx + b.first_shift), cy, 2, 5, b.released_first,
                                            overlay(label, 0))));
            EXPECT_TRUE(run_->has(text_line(static_cast<int>(cx + b.second_shift), cy, 2, 5,
                                            b.released_second, overlay(label, 1))));
        }
        for (const reference::Text& c : {b.caption1, b.caption2}) {
            if (!c.utf8.empty()) {
                EXPECT_TRUE(run_->has(text_line(c.x, c.y, 2, 4, 15, c.utf8))) << c.utf8;
            }
        }
    }
    for (const reference::Text& c : reference::kPositionCaption)
        EXPECT_TRUE(run_->has(text_line(c.x, c.y, 2, 4, 15, c.utf8))) << c.utf8;
    for (const reference::Text& c : reference::kInventoryHeading)
        EXPECT_TRUE(run_->has(text_line(c.x, c.y, 2, 4, 11, c.utf8))) << c.utf8;
    const reference::Text& m = reference::kMakerLabel;
    EXPECT_TRUE(run_->has(text_line(m.x, m.y, 2, 4, 14, m.utf8)));
}

}  // namespace
