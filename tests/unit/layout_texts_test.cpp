// The play screen's own texts in every language: each button's word inside its button's rim, and the
// captions clear of each other, of the buttons and of the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "languages.h"
#include "platform/drawing/fonts.h"
#include "platform/kamenicky.h"
#include "screen/layout.h"

namespace {

struct Box {
    int x1, y1, x2, y2;
    bool meets(const screen::Rect& r) const { return x1 <= r.x2 && r.x1 <= x2 && y1 <= r.y2 && r.y1 <= y2; }
    bool meets(const Box& o) const { return meets(screen::Rect{o.x1, o.y1, o.x2, o.y2}); }
};

// A text of the small font centred on (x, y), as far as its letters and accents reach.
Box centred(int size, int x, int y, std::string_view kamenicky) {
    const int w = platform::stroked_text_width(platform::kSmallFont, size, kamenicky);
    const int ascent = platform::stroked_text_ascent(platform::kSmallFont, size);
    const int descent = platform::stroked_text_descent(platform::kSmallFont, size);
    const int baseline = y + ascent / 2;
    return {x - w / 2, baseline - ascent - 2, x - w / 2 + w, baseline + descent};
}

// The text buttons' words in the small font at size 5, lifted 3 pixels: inside the rounded rim, whose
// flat inside runs 10 pixels beyond the rectangle's sides less the rings.
TEST(LayoutTexts, EveryButtonWordStaysInsideItsRim) {
    for (const std::string_view language : every_language()) {
        for (const screen::ButtonLayout& b : screen::kButtons) {
            if (b.kind != screen::ButtonKind::text) continue;
            const std::string_view word = shown_in(language, b.label);
            const Box box = centred(5, b.rect.centre_x(), b.rect.centre_y() - 3, word);
            EXPECT_GE(box.x1, b.rect.x1 - 6) << platform::kamenicky_to_utf8(word);
            EXPECT_LE(box.x2, b.rect.x2 + 6) << platform::kamenicky_to_utf8(word);
        }
    }
}

// What a caption runs into: another caption, a button, a panel's rings or the screen frame's. The
// Czech captions sit as they always have (an arrow's name close under its button); a translation may
// run into nothing its Czech caption does not.
std::vector<std::string> collisions(std::string_view language) {
    std::vector<std::pair<Box, std::string>> captions;
    auto add = [&](const screen::Caption& c, std::string name) {
        if (!c.text.empty()) captions.push_back({centred(4, c.x, c.y, shown_in(language, c.text)), name});
    };
    for (const screen::ButtonLayout& b : screen::kButtons) {
        add(b.caption1, platform::kamenicky_to_utf8(b.caption1.text) + " 1");
        add(b.caption2, platform::kamenicky_to_utf8(b.caption2.text) + " 2");
    }
    for (const screen::Caption& c : screen::kListHeading) add(c, platform::kamenicky_to_utf8(c.text));
    for (const screen::Caption& c : screen::kPositionHeading) add(c, platform::kamenicky_to_utf8(c.text));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto& [box, name] = captions[i];
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            if (box.meets(captions[j].first)) out.push_back(name + " meets " + captions[j].second);
        for (std::size_t k = 0; k < screen::kButtons.size(); ++k)
            if (box.meets(screen::kButtons[k].rect))
                out.push_back(name + " meets button " + std::to_string(k));
        for (const screen::Rect& r : {screen::kDatePanel, screen::kInventoryPanel, screen::kDialogPanel,
                                      screen::kDescriptionPanel, screen::kPositionBox})
            if (box.meets(screen::Rect{r.x1 - 3, r.y1 - 3, r.x2 + 3, r.y2 + 3}))
                out.push_back(name + " meets the panel at " + std::to_string(r.x1) + "," +
                              std::to_string(r.y1));
        const screen::Rect& f = screen::kScreenFrame;
        if (!(box.x1 > f.x1 + 3 && box.x2 < f.x2 - 3 && box.y2 < f.y2 - 3))
            out.push_back(name + " meets the frame");
    }
    return out;
}

TEST(LayoutTexts, TranslatedCaptionsRunIntoNothingTheCzechOnesDoNot) {
    const std::vector<std::string> czech = collisions(platform::kCzech);
    for (const std::string_view language : every_language())
        for (const std::string& c : collisions(language))
            EXPECT_NE(std::find(czech.begin(), czech.end(), c), czech.end()) << language << ": " << c;
}

}  // namespace
