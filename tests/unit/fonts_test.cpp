#include "platform/drawing/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/kamenicky.h"

using namespace platform;

namespace {

// Every character of the game's texts.
constexpr const char* kGameCharacters =
    " !\"$%(),-./0123456789:;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz~"
    "ÚáéíóúýČčďěňřŠšťůž";

using Pixel = std::pair<int, int>;  // x, y

// Rasterises the strokes the way a 1-pixel solid line does, so tests see the pixels players see.
struct PixelPlotter final : LinePlotter {
    std::set<Pixel> pixels;
    int strokes = 0;
    void stroke(int x1, int y1, int x2, int y2) override {
        ++strokes;
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            pixels.insert({x1, y1});
            if (x1 == x2 && y1 == y2) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x1 += sx;
            if (e2 <= dx) err += dx, y1 += sy;
        }
    }
};

struct Extent {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
};

Extent extent_of(const std::set<Pixel>& pixels) {
    Extent e;
    for (auto [x, y] : pixels) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
    return e;
}

std::set<Pixel> draw(int font, int size, int x, int baseline, std::string_view kamenicky) {
    PixelPlotter p;
    stroked_text_draw(font, size, x, baseline, kamenicky, p);
    return p.pixels;
}

std::string k(std::string_view utf8) { return utf8_to_kamenicky(utf8); }

struct Style {
    int font, size;
};
// The fonts and sizes the game draws with.
constexpr Style kStyles[] = {{kSmallFont, 4}, {kSmallFont, 5}, {kSmallFont, 6}, {kScriptFont, 0}};

std::string style_name(Style s) {
    return "font " + std::to_string(s.font) + " size " + std::to_string(s.size);
}

}  // namespace

TEST(StrokedFonts, EveryCharacterOfTheTextsHasAGlyph) {
    const std::string codes = k(kGameCharacters);
    ASSERT_EQ(kamenicky_to_utf8(codes), kGameCharacters);  // nothing dropped on the way
    for (Style s : kStyles) {
        for (char c : codes) {
            const std::string one(1, c);
            const int code = static_cast<unsigned char>(c);
            EXPECT_GT(stroked_text_width(s.font, s.size, one), 0) << style_name(s) << " code " << code;
            if (c != ' ') {
                EXPECT_FALSE(draw(s.font, s.size, 0, 50, one).empty()) << style_name(s) << " code " << code;
            }
        }
    }
}

// Each Czech letter is its base letter plus marks that stand apart from it: no pixel of the accent
// touches a pixel of the letter, even diagonally.
TEST(StrokedFonts, AccentsAreDrawnAndStandClearOfTheirLetters) {
    const struct {
        const char* accented;
        char base;
    } letters[] = {
        {"Č", 'C'}, {"ü", 'u'}, {"é", 'e'}, {"ď", 'd'}, {"ä", 'a'}, {"Ď", 'D'}, {"Ť", 'T'}, {"č", 'c'},
        {"ě", 'e'}, {"Ě", 'E'}, {"Ĺ", 'L'}, {"Í", 'I'}, {"ľ", 'l'}, {"ĺ", 'l'}, {"Ä", 'A'}, {"Á", 'A'},
        {"É", 'E'}, {"ž", 'z'}, {"Ž", 'Z'}, {"ô", 'o'}, {"ö", 'o'}, {"Ó", 'O'}, {"ů", 'u'}, {"Ú", 'U'},
        {"ý", 'y'}, {"Ö", 'O'}, {"Ü", 'U'}, {"Š", 'S'}, {"Ľ", 'L'}, {"Ý", 'Y'}, {"Ř", 'R'}, {"ť", 't'},
        {"á", 'a'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ň", 'n'}, {"Ň", 'N'}, {"Ů", 'U'}, {"Ô", 'O'},
        {"š", 's'}, {"ř", 'r'}, {"ŕ", 'r'}, {"Ŕ", 'R'},
    };
    static_assert(std::size(letters) == 0xAC - 0x80);
    for (Style s : kStyles) {
        for (const auto& l : letters) {
            const auto accented = draw(s.font, s.size, 10, 40, k(l.accented));
            auto base = draw(s.font, s.size, 10, 40, std::string(1, l.base));
            if (l.base == 'i') {  // í has no dot: the letter is the stem below the x-height
                const int x_height = extent_of(draw(s.font, s.size, 10, 40, "u")).top;
                std::erase_if(base, [&](const Pixel& p) { return p.second < x_height; });
            }
            std::set<Pixel> mark, letter;
            for (const Pixel& p : accented) (base.count(p) ? letter : mark).insert(p);
            ASSERT_FALSE(mark.empty()) << style_name(s) << " " << l.accented << " has no accent";
            auto touches = [&](Pixel m) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (letter.count({m.first + dx, m.second + dy})) return true;
                return false;
            };
            const auto touching = std::find_if(mark.begin(), mark.end(), touches);
            EXPECT_TRUE(touching == mark.end())
                << style_name(s) << " " << l.accented << ": accent touches the letter at " << touching->first
                << "," << touching->second;
        }
    }
}

TEST(StrokedFonts, GameTextsFitTheirPanels) {
    const struct {
        Style style;
        const char* text;
        int x1, x2, centre;
    } cases[] = {
        {{kSmallFont, 4}, "Korvel Times od tebe odkoupil autorská práva", 20, 270, 145},
        {{kSmallFont, 5}, "Chcete něco říci na svou obhajobu?", 20, 270, 145},
        {{kScriptFont, 0}, "Vzor všech amerických kapitalistů.", 20, 495, 260},
        {{kScriptFont, 0}, "ti však neopatřili kvalitní lékařskou", 20, 495, 260},
        {{kScriptFont, 0}, "Stáváte se Nelem Voskem, jedinou kladnou,", 15, 625, 320},
        {{kScriptFont, 0}, "Zlikvidoval jsi všechny Brannoky :", 15, 625, 320},
    };
    for (const auto& c : cases) {
        const std::string kamenicky = k(c.text);
        const int left = c.centre - stroked_text_width(c.style.font, c.style.size, kamenicky) / 2;
        const Extent e = extent_of(draw(c.style.font, c.style.size, left, 100, kamenicky));
        EXPECT_GE(e.left, c.x1 + 4) << c.text;
        EXPECT_LE(e.right, c.x2 - 4) << c.text;
    }
}

TEST(StrokedFonts, WidthsAddUpGlyphByGlyph) {
    const std::string inventory_row = k("\x12  Hrubá síla      \x13");
    const std::string selected_row = k("\x10  Hrubá síla      \x11");
    const std::string text = k("Výpis nasbíraných a získaných věcí : ~Co si koupíš ?~ 12,5%");
    for (Style s : kStyles) {
        SCOPED_TRACE(style_name(s));
        EXPECT_EQ(stroked_text_width(s.font, s.size, inventory_row),
                  stroked_text_width(s.font, s.size, selected_row));
        for (char frame : {'\x10', '\x11', '\x12', '\x13'})
            EXPECT_LE(stroked_text_width(s.font, s.size, std::string(1, frame)), 1);
        const int space = stroked_text_width(s.font, s.size, " ");
        for (int n : {2, 9, 18})
            EXPECT_EQ(stroked_text_width(s.font, s.size, std::string(n, ' ')), n * space);

        // the pen moves by exactly the width, so a text drawn in two pieces is the text drawn whole
        const std::string head = text.substr(0, 17), tail = text.substr(17);
        auto pieces = draw(s.font, s.size, 30, 60, head);
        pieces.merge(draw(s.font, s.size, 30 + stroked_text_width(s.font, s.size, head), 60, tail));
        EXPECT_EQ(pieces, draw(s.font, s.size, 30, 60, text));
        int sum = 0;
        for (char c : text) sum += stroked_text_width(s.font, s.size, std::string(1, c));
        EXPECT_EQ(stroked_text_width(s.font, s.size, text), sum);
    }
}

// The buttons recolour a letter by drawing it again in a same-length string padded with spaces,
// centred on the same point. With proportional letters that lands exactly only where the widths add
// up; a capital and a round letter together are a pixel wider than two spaces, which leaves the
// second letters (and both of Vezmi, whose "ezmi" is wider than four spaces) one pixel off.
TEST(StrokedFonts, OverlayLettersLandOnTheLetterTheyRepeat) {
    const struct {
        const char* label;
        int x1, x2;
        int first_shift, second_shift;  // the buttons' own nudges to the right
        int first_off, second_off;      // where the overlay letter lands, less where the letter is
    } buttons[] = {
        {"Nahoru", 365, 420, 0, 0, 0, -1}, {"Dolu", 365, 420, 1, 1, 0, -1},
        {"Polož", 450, 505, 1, 1, 0, -1},  {"Vezmi", 450, 505, 1, 1, 1, 1},
        {"Použij", 535, 615, 1, 1, 0, -1}, {"Prozkoumej", 535, 615, 0, 0, 0, 0},
        {"Útok", 535, 615, 1, 0, 0, -1},
    };
    auto w = [](std::string_view s) { return stroked_text_width(kSmallFont, 5, s); };
    for (const auto& b : buttons) {
        const std::string text = k(b.label);
        const std::string first = text.substr(0, 1) + std::string(text.size() - 1, ' ');
        const std::string second = " " + text.substr(1, 1) + std::string(text.size() - 2, ' ');
        const double cx = (b.x1 + b.x2) / 2.0;
        auto left = [&](int shift, std::string_view s) { return static_cast<int>(cx + shift) - w(s) / 2; };
        const int word = left(0, text);
        EXPECT_EQ(left(b.first_shift, first) - word, b.first_off) << b.label;
        EXPECT_EQ(left(b.second_shift, second) + w(" ") - (word + w(text.substr(0, 1))), b.second_off)
            << b.label;
    }
    // the medium-style gap filler "o         d         " over " dpadky a  okumenty."
    const int text = stroked_text_width(kSmallFont, 6, " dpadky a  okumenty.");
    const int filler = stroked_text_width(kSmallFont, 6, "o         d         ");
    EXPECT_LE(std::abs(text / 2 - filler / 2), 3);
}

TEST(StrokedFonts, CapitalHeightsAndReportedMetricsMatchTheDrawing) {
    const struct {
        Style style;
        int min_caps, max_caps;
    } cases[] = {
        {{kSmallFont, 4}, 6, 7},
        {{kSmallFont, 5}, 8, 9},
        {{kSmallFont, 6}, 10, 11},
        {{kScriptFont, 0}, 12, 18},
    };
    for (const auto& c : cases) {
        const int font = c.style.font, size = c.style.size;
        SCOPED_TRACE(style_name(c.style));
        const Extent caps = extent_of(draw(font, size, 0, 100, "HEIKLMNTVWX"));
        EXPECT_GE(caps.bottom - caps.top + 1, c.min_caps);
        EXPECT_LE(caps.bottom - caps.top + 1, c.max_caps);
        EXPECT_EQ(caps.bottom, 100);
        EXPECT_NEAR(100 - caps.top, stroked_text_ascent(font, size), 1);
        const Extent desc = extent_of(draw(font, size, 0, 100, "gjpqy"));
        EXPECT_NEAR(desc.bottom - 100, stroked_text_descent(font, size), 1);
    }
    EXPECT_LT(stroked_text_ascent(kSmallFont, 4), stroked_text_ascent(kSmallFont, 5));
    EXPECT_LT(stroked_text_ascent(kSmallFont, 5), stroked_text_ascent(kSmallFont, 6));
}

// Pixel columns of a drawing.
std::set<int> columns_of(const std::set<Pixel>& pixels) {
    std::set<int> c;
    for (auto [x, y] : pixels) c.insert(x);
    return c;
}

// Groups of pixels that touch, diagonally too.
int components(const std::set<Pixel>& pixels) {
    std::set<Pixel> left = pixels;
    int n = 0;
    while (!left.empty()) {
        ++n;
        std::vector<Pixel> todo{*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            const Pixel p = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto it = left.find({p.first + dx, p.second + dy});
                    if (it != left.end()) todo.push_back(*it), left.erase(it);
                }
        }
    }
    return n;
}

// Centred on x as the game writes its lines.
std::set<Pixel> draw_centred(int size, int x, int baseline, std::string_view kamenicky) {
    return draw(kSmallFont, size, x - stroked_text_width(kSmallFont, size, kamenicky) / 2, baseline,
                kamenicky);
}

// Lines of the small font 10 pixels apart, the tightest the game writes, keep a blank row between
// them: ascenders and descenders of every letter, and the accents of the texts written so.
TEST(SmallFont, LinesTenPixelsApartKeepABlankRowBetween) {
    const std::string plain =
        " !\"$%(),-./0123456789:;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz~";
    const Extent one = extent_of(draw(kSmallFont, 4, 0, 100, plain));
    const Extent next = extent_of(draw(kSmallFont, 4, 0, 110, plain));
    EXPECT_LT(one.bottom + 1, next.top);
    const struct {
        const char* upper;
        const char* lower;
    } pairs[] = {
        // the waste bin's menu, its details and the bin-or-sofa question
        {"Čekám na stisk klávesy o nebo d", "pro podrobnější popis věcí v koši."},
        {"pro podrobnější popis věcí v koši.", "Stiskem jaké-koli klávesy ukončíte volbu."},
        {"Stiskni A pro Ano nebo N pro Ne.", "Stiskem jaké-koli klávesy ukončíte volbu."},
        {"Výpis nasbíraných a", "získaných věcí :"},
    };
    for (const auto& p : pairs) {
        const Extent upper = extent_of(draw_centred(4, 160, 100, k(p.upper)));
        const Extent lower = extent_of(draw_centred(4, 160, 110, k(p.lower)));
        EXPECT_LT(upper.bottom + 1, lower.top) << p.upper << " / " << p.lower;
    }
}

// "1000000" and every other pair of digits keep a blank column between the two, at every size; the
// money row's last digit keeps one before the row's closing dash.
TEST(SmallFont, DigitsKeepABlankColumnBetween) {
    for (int size : {4, 5, 6}) {
        SCOPED_TRACE(size);
        for (char a = '0'; a <= '9'; ++a)
            for (char b = '0'; b <= '9'; ++b) {
                const int second = stroked_text_width(kSmallFont, size, std::string(1, a));
                const std::set<int> left = columns_of(draw(kSmallFont, size, 0, 50, std::string(1, a)));
                const std::set<int> right = columns_of(draw(kSmallFont, size, second, 50, std::string(1, b)));
                EXPECT_LT(*left.rbegin() + 1, *right.begin()) << a << b;
            }
    }
    // the row, listed or selected, and the amount are both centred on the panel's middle
    for (const char* row : {"\x12  Peníze          \x13", "\x10  Peníze          \x11"}) {
        const std::string open_row = k(row).substr(0, k(row).size() - 1);  // the frame advances nothing
        std::set<Pixel> frame = draw_centred(4, 567, 324, k(row));
        for (const Pixel& p : draw_centred(4, 567, 324, open_row)) frame.erase(p);
        ASSERT_FALSE(frame.empty());
        for (const char* amount : {"5", "100", "100000", "1000000", "1100000"}) {
            const std::string money = std::string("         $ ") + amount;
            const int digits_end = *columns_of(draw_centred(4, 567, 324, money)).rbegin();
            EXPECT_LT(digits_end + 1, *columns_of(frame).begin()) << amount;
        }
    }
}

// The letters most easily taken for each other differ in more than a corner or two, at every size the
// game writes the small font at: a mark and its letter too.
TEST(SmallFont, LookalikeLettersDifferInSeveralPixels) {
    const std::pair<const char*, const char*> pairs[] = {
        {"a", "o"}, {"c", "e"}, {"c", "o"}, {"e", "o"}, {"a", "e"}, {"a", "c"}, {"n", "u"}, {"h", "b"},
        {"i", "l"}, {"i", "j"}, {"v", "y"}, {"0", "O"}, {"1", "l"}, {"5", "S"}, {"8", "B"}, {"2", "Z"},
        {"i", "í"}, {"I", "Í"}, {"U", "V"}, {"u", "ů"}, {"e", "é"}, {"c", "č"}, {",", "."},
    };
    for (int size : {4, 5, 6})
        for (auto [first, second] : pairs) {
            const auto a = draw(kSmallFont, size, 0, 50, k(first));
            const auto b = draw(kSmallFont, size, 0, 50, k(second));
            std::set<Pixel> only;
            std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                          std::inserter(only, only.end()));
            EXPECT_GE(only.size(), 3u) << "size " << size << ": " << first << " " << second;
        }
}

// The gap after a letter is the gap after any other, give or take a pixel: no letter keeps a wide
// advance that leaves it standing apart from the next ("Vezm i").
TEST(SmallFont, LettersAreFollowedByEvenGaps) {
    const std::string letters =
        k("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZáéíóúýčďěňřšťůžÚČŠŘŽÝÁÉ");
    for (int size : {4, 5, 6}) {
        SCOPED_TRACE(size);
        // blank columns between a letter and an n after it
        auto gap = [&](char c) {
            const std::string one(1, c);
            const std::set<int> left = columns_of(draw(kSmallFont, size, 0, 50, one));
            const int pen = stroked_text_width(kSmallFont, size, one);
            const std::set<int> right = columns_of(draw(kSmallFont, size, pen, 50, "n"));
            return *right.begin() - *left.rbegin() - 1;
        };
        const int usual = gap('n');
        for (char c : letters) EXPECT_LE(std::abs(gap(c) - usual), 1) << kamenicky_to_utf8(std::string(1, c));
    }
}

// The marks read as what they are at every size: a háček is a "v" at least three pixels wide, a
// čárka slants up to the right, a kroužek is a ring round a blank pixel; a colon is two dots and
// the full stop stands on the baseline.
TEST(SmallFont, MarksKeepTheirShapes) {
    auto mark_of = [](int size, const char* accented, char base) {
        const auto letter = draw(kSmallFont, size, 10, 40, std::string(1, base));
        std::set<Pixel> mark;
        for (const Pixel& p : draw(kSmallFont, size, 10, 40, k(accented)))
            if (!letter.count(p)) mark.insert(p);
        return mark;
    };
    for (int size : {4, 5, 6}) {
        SCOPED_TRACE(size);
        for (auto [accented, base] : {std::pair{"č", 'c'},
                                      {"ě", 'e'},
                                      {"ň", 'n'},
                                      {"ř", 'r'},
                                      {"š", 's'},
                                      {"ž", 'z'},
                                      {"Č", 'C'},
                                      {"Ř", 'R'},
                                      {"Š", 'S'},
                                      {"Ž", 'Z'}}) {
            const auto mark = mark_of(size, accented, base);
            const Extent e = extent_of(mark);
            EXPECT_GE(e.right - e.left + 1, 3) << accented;
            EXPECT_GE(e.bottom - e.top + 1, 2) << accented;
            EXPECT_TRUE(mark.count({e.left, e.top}) && mark.count({e.right, e.top})) << accented;
            const bool middle_low = std::any_of(mark.begin(), mark.end(), [&](Pixel p) {
                return p.second == e.bottom && p.first > e.left && p.first < e.right;
            });
            EXPECT_TRUE(middle_low) << accented;
            EXPECT_FALSE(mark.count({(e.left + e.right) / 2, e.top})) << accented;  // open at the top
        }
        for (auto [accented, base] : {std::pair{"á", 'a'},
                                      {"é", 'e'},
                                      {"í", 'i'},
                                      {"ó", 'o'},
                                      {"ú", 'u'},
                                      {"ý", 'y'},
                                      {"Á", 'A'},
                                      {"É", 'E'},
                                      {"Ú", 'U'},
                                      {"Ý", 'Y'}}) {
            const auto mark = mark_of(size, accented, base);
            const Extent e = extent_of(mark);
            EXPECT_GE(e.right - e.left + 1, 2) << accented;
            EXPECT_GE(e.bottom - e.top + 1, 2) << accented;
            EXPECT_TRUE(mark.count({e.right, e.top}) && mark.count({e.left, e.bottom})) << accented;
        }
        for (auto [accented, base] : {std::pair{"ů", 'u'}, {"Ů", 'U'}}) {
            const auto mark = mark_of(size, accented, base);
            const Extent e = extent_of(mark);
            // blank pixels reached from outside the mark without crossing it
            std::set<Pixel> outside;
            std::vector<Pixel> todo{{e.left - 1, e.top - 1}};
            while (!todo.empty()) {
                const Pixel p = todo.back();
                todo.pop_back();
                if (p.first < e.left - 1 || p.first > e.right + 1 || p.second < e.top - 1 ||
                    p.second > e.bottom + 1 || mark.count(p) || !outside.insert(p).second)
                    continue;
                for (Pixel n : {Pixel{p.first + 1, p.second}, Pixel{p.first - 1, p.second},
                                Pixel{p.first, p.second + 1}, Pixel{p.first, p.second - 1}})
                    todo.push_back(n);
            }
            const int box = (e.right - e.left + 3) * (e.bottom - e.top + 3);
            EXPECT_GT(box, static_cast<int>(outside.size() + mark.size())) << accented << ": no hole";
        }
        EXPECT_EQ(components(draw(kSmallFont, size, 0, 50, ":")), 2);
        const auto stop = draw(kSmallFont, size, 0, 50, ".");
        EXPECT_EQ(components(stop), 1);
        EXPECT_EQ(extent_of(stop).bottom, 50);
    }
}

// Descriptions are written 25 pixels apart at the tightest: descenders of one line stay above the
// accents of capitals on the next.
TEST(StrokedFonts, ScriptLinesAt25PixelsKeepClearOfEachOther) {
    const Extent upper = extent_of(draw(kScriptFont, 0, 0, 100, k(kGameCharacters)));
    const Extent lower = extent_of(draw(kScriptFont, 0, 0, 125, k("ČŘŠÚŽÝÁÍÉĎŤŇĚÓŮ")));
    EXPECT_LT(upper.bottom, lower.top);
}

TEST(StrokedFonts, FrameTrianglesAreFilledAndPointInwards) {
    for (Style s : kStyles) {
        SCOPED_TRACE(style_name(s));
        const int pen = 100;
        const auto right = draw(s.font, s.size, pen, 100, "\x10");
        const auto left = draw(s.font, s.size, pen, 100, "\x11");
        const Extent r = extent_of(right), l = extent_of(left);
        EXPECT_LT(r.right, pen);  // drawn outside the row it frames, clear of the row's text
        EXPECT_GT(l.left, pen);
        EXPECT_GE(r.bottom - r.top, 3);
        // filled: every row is one unbroken run from the base, widest in the middle
        int widest_row = 0, widest = 0;
        for (int y = r.top; y <= r.bottom; ++y) {
            int n = 0;
            for (int x = r.left; x <= r.right; ++x) n += static_cast<int>(right.count({x, y}));
            EXPECT_TRUE(right.count({r.left, y})) << "row " << y;
            int run = 0;
            while (right.count({r.left + run, y})) ++run;
            EXPECT_EQ(run, n) << "row " << y;
            if (n > widest) widest = n, widest_row = y;
        }
        EXPECT_NEAR(widest_row, (r.top + r.bottom) / 2, 1);
        // the left one is the mirror image
        EXPECT_EQ(l.right - l.left, r.right - r.left);
        EXPECT_TRUE(left.count({l.right, (l.top + l.bottom) / 2}));
        EXPECT_TRUE(left.count({l.left, widest_row}));
    }
}

TEST(StrokedFonts, CodesWithoutAGlyphAdvanceLikeASpaceAndDrawNothing) {
    for (Style s : kStyles)
        for (int code : {0x01, 0x0F, 0x14, 0x1F, 0x7F, 0xAC, 0xB0, 0xFF}) {
            const std::string one(1, static_cast<char>(code));
            EXPECT_TRUE(draw(s.font, s.size, 0, 50, one).empty()) << code;
            EXPECT_EQ(stroked_text_width(s.font, s.size, one), stroked_text_width(s.font, s.size, " "))
                << code;
        }
    EXPECT_TRUE(is_stroked_font(kSmallFont));
    EXPECT_TRUE(is_stroked_font(kScriptFont));
    EXPECT_FALSE(is_stroked_font(kDefaultFont));
}

TEST(StrokedFonts, SizesScaleTheDesignSize) {
    const std::string text = k("Nacházíš se na pozemcích B.,");
    const int design = stroked_text_width(kScriptFont, 0, text);
    EXPECT_EQ(stroked_text_width(kScriptFont, 4, text), design);  // size 0 is the user scale, 1:1
    EXPECT_NEAR(stroked_text_width(kScriptFont, 7, text), 2 * design, static_cast<int>(text.size()));
    EXPECT_NEAR(stroked_text_width(kScriptFont, 1, text), design * 3 / 5, static_cast<int>(text.size()));
    EXPECT_EQ(stroked_text_ascent(kScriptFont, 10), 4 * stroked_text_ascent(kScriptFont, 4));
}

TEST(BitmapFont, PrintableGlyphsAreDistinctAndKeepTheirSpacingColumn) {
    std::set<std::vector<std::uint8_t>> seen;
    auto rows = [](int code) {
        const std::uint8_t* g = font8x8_glyph(static_cast<std::uint8_t>(code));
        return std::vector<std::uint8_t>(g, g + 8);
    };
    const std::vector<std::uint8_t> blank(8, 0);
    EXPECT_EQ(rows(' '), blank);
    std::vector<int> codes = {24, 25, 26, 27};
    for (int c = 33; c <= 126; ++c) codes.push_back(c);
    for (int c = 0x80; c <= 0xAB; ++c) codes.push_back(c);
    for (int c : codes) {
        const auto r = rows(c);
        EXPECT_NE(r, blank) << "code " << c;
        EXPECT_TRUE(seen.insert(r).second) << "code " << c << " looks like another glyph";
        for (std::uint8_t row : r) EXPECT_EQ(row & 1, 0) << "code " << c;
    }
    for (int c : {0, 1, 0x7F, 0xB0, 0xFF}) EXPECT_EQ(rows(c), blank) << "code " << c;
}

TEST(BitmapFont, ArrowsPointTheirWay) {
    auto bits = [](int code) {
        std::set<Pixel> p;
        const std::uint8_t* g = font8x8_glyph(static_cast<std::uint8_t>(code));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((g[y] >> (7 - x)) & 1) p.insert({x, y});
        return p;
    };
    // the head is the widest part across the arrow's shaft, and lies at its pointing end
    auto head_at_end = [](const std::set<Pixel>& p, bool vertical, bool towards_high) {
        const Extent e = extent_of(p);
        const int from = vertical ? e.top : e.left, to = vertical ? e.bottom : e.right;
        int widest = 0, where = 0;
        for (int i = from; i <= to; ++i) {
            int n = 0;
            for (auto [x, y] : p) n += (vertical ? y : x) == i;
            if (n > widest) widest = n, where = i;
        }
        return towards_high ? where > (from + to) / 2 : where < (from + to + 1) / 2;
    };
    EXPECT_TRUE(head_at_end(bits(24), true, false));   // ↑
    EXPECT_TRUE(head_at_end(bits(25), true, true));    // ↓
    EXPECT_TRUE(head_at_end(bits(26), false, true));   // →
    EXPECT_TRUE(head_at_end(bits(27), false, false));  // ←
}
