/*
 * Draws the city map and words it for the speech, both from the same cell table and legend
 * entries. The drawing runs in passes over one graphics state: thin squares, thick outline, marked
 * legend, axis numbers, then the dotted area with its own legend line. The square and outline
 * helpers set no colour or line style, so each pass depends on what was set before it, and
 * reordering the passes changes how the borders look.
 */
#include "citymap/map_drawing.h"

#include <string>

#include "citymap/map_cells.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/speech/spoken_forms.h"
#include "screen/text_styles.h"

namespace citymap {

using namespace platform::literals;

namespace {

// dy is the distance in pixels from the map's origin down to the entry; square and text share it.
struct LegendEntry {
    int dy;
    MapKind kind;
    std::string_view text;
};

// The three marked kinds, drawn with the outline still thick.
constexpr LegendEntry kMarkedLegend[] = {
    {300, MapKind::deadly, "Smrtelené políčko (nezbývá nic jiného než ukončit hru)"_k},
    {320, MapKind::looping, "Zacyklující políčko (lze jít jenom jedním směrem donekonečna)"_k},
    {340, MapKind::possible_end, "Políčko s možným koncem hry (zde záleží jakou logickou chybu uděláš)"_k},
};

// Kept out of the table above because its square is drawn last, when the line style is already
// dotted.
constexpr LegendEntry kPatrolledLegend = {370, MapKind::plain,
                                          "Políčka s možným koncem hry (hlídaná policejní hlídkou)"_k};

// Pixel offsets on the grid of 20-pixel squares: {280, 120} is the top left corner of cell (15,
// 7), as 20 * 14 = 280 and 20 * 6 = 120.
struct Point {
    int x, y;
};

// The patrolled streets, relative to the origin; closed back to the first point.
constexpr Point kPatrolledArea[] = {{280, 120}, {480, 120}, {480, 200}, {420, 200}, {420, 220}, {280, 220}};

// Cells count from 1, so column 1 starts at the origin itself; with ox = 50, column 3 starts at 50
// + 20 * 2 = 90.
int cell_left(int ox, int x) { return ox + kSquareSize * (x - 1); }
int cell_top(int oy, int y) { return oy + kSquareSize * (y - 1); }

// Neighbouring squares share a border line: the right edge of one has the same x as the left edge
// of the next.
void draw_cells(platform::Graphics& g, int ox, int oy) {
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            if (const Cell kind = cell_kind(x, y))
                draw_map_square(g, cell_left(ox, x), cell_top(oy, y), *kind);
}

// Every edge of a square towards a cell without one (or the grid's border), then the inner edges
// that still count as the city's edge.
void draw_city_outline(platform::Graphics& g, int ox, int oy) {
    for (int y = 1; y <= kRows; ++y) {
        for (int x = 1; x <= kColumns; ++x) {
            // The neighbour tests below may step to column 0 or 25 and row 0 or 14; cell_kind
            // answers kNoSquare there, so the grid's border needs no case of its own.
            if (cell_kind(x, y) == kNoSquare) continue;
            const int l = cell_left(ox, x), t = cell_top(oy, y);
            const int r = l + kSquareSize, b = t + kSquareSize;
            if (cell_kind(x, y - 1) == kNoSquare) g.line(l, t, r, t);
            if (cell_kind(x + 1, y) == kNoSquare) g.line(r, t, r, b);
            if (cell_kind(x, y + 1) == kNoSquare) g.line(l, b, r, b);
            if (cell_kind(x - 1, y) == kNoSquare) g.line(l, t, l, b);
        }
    }
    for (const CellPair& e : kThickInnerEdges) {
        // Relies on each pair naming the left or upper cell first, since the shared edge is taken
        // from the second cell. With the origin at (50, 50), {4, 2, 5, 2} gives a line from (130,
        // 70) to (130, 90).
        if (e.y1 == e.y2) {  // side by side: the shared vertical edge
            const int x = cell_left(ox, e.x2), t = cell_top(oy, e.y1);
            g.line(x, t, x, t + kSquareSize);
        } else {  // one above the other: the shared horizontal edge
            const int y = cell_top(oy, e.y2), l = cell_left(ox, e.x1);
            g.line(l, y, l + kSquareSize, y);
        }
    }
}

void draw_numbers(platform::Graphics& g, int ox, int oy) {
    // Each number starts 5 pixels past its cell's left or top edge: 20 * x - 15 is 20 * (x - 1) +
    // 5. The 20 here must stay equal to kSquareSize.
    for (int x = 1; x <= kColumns; ++x) g.out_text_xy(ox + 20 * x - 15, oy - 20, std::to_string(x));
    for (int y = 1; y <= kRows; ++y) g.out_text_xy(ox - 20, oy + 20 * y - 15, std::to_string(y));
}

}  // namespace

// The border takes the caller's current colour and line style; the fill settings are changed and
// not put back.
void draw_map_square(platform::Graphics& g, int x, int y, MapKind kind) {
    if (kind == MapKind::plain) {
        g.set_fill_solid(0);
    } else {
        g.set_bk_colour(0);
        g.set_fill_pattern(kind_pattern(kind).pattern, 15);
    }
    // The fill reaches the border's own coordinates, so it has to come before the four lines.
    g.bar(x, y, x + kSquareSize, y + kSquareSize);
    g.line(x, y, x + kSquareSize, y);
    g.line(x + kSquareSize, y, x + kSquareSize, y + kSquareSize);
    g.line(x + kSquareSize, y + kSquareSize, x, y + kSquareSize);
    g.line(x, y + kSquareSize, x, y);
}

std::string spoken_cells() {
    std::string out;
    for (int y = 1; y <= kRows; ++y) {
        std::string row;
        // The runs of squares, then the marked ones by kind; a row of one square names one column.
        bool one_column = true;
        for (int x = 1; x <= kColumns; ++x) {
            // Only the first square of a run passes: one that exists and has no square to its
            // left.
            if (cell_kind(x, y) == kNoSquare || cell_kind(x - 1, y) != kNoSquare) continue;
            int end = x;
            while (cell_kind(end + 1, y) != kNoSquare) ++end;
            // Stays true only if the row's sole run is one square long; a second run finds row
            // filled and makes it false, giving the plural.
            one_column = row.empty() && end == x;
            if (!row.empty()) row += ", ";
            row += end == x ? std::to_string(x)
                            : std::to_string(x) + std::string(platform::tr(" až "_k)) + std::to_string(end);
        }
        if (row.empty()) continue;
        // The heading goes in last, because singular or plural is known only once all runs are
        // read.
        row.insert(0, platform::tr(one_column ? "sloupec "_k : "sloupce "_k));
        for (const auto& [kind, word] :
             {std::pair{MapKind::deadly, "smrtelné"_k}, std::pair{MapKind::looping, "zacyklující"_k},
              std::pair{MapKind::possible_end, "možný konec"_k}}) {
            // Marked squares are listed one by one, even when adjacent, and repeat columns already
            // covered by the runs.
            std::string which;
            for (int x = 1; x <= kColumns; ++x)
                if (cell_kind(x, y) == kind) which += (which.empty() ? "" : ", ") + std::to_string(x);
            if (!which.empty()) row += "; " + std::string(platform::tr(word)) + " " + which;
        }
        // Each row a line of its own where the speech is printed.
        out += platform::kLineBreak + std::string(platform::tr("Řádek "_k)) + std::to_string(y) + ": " + row +
               ".";
    }
    return out;
}

std::string spoken_map() {
    std::string out;
    for (const LegendEntry& e : kMarkedLegend) platform::append_line(out, platform::tr(e.text));
    platform::append_line(out, platform::tr(kPatrolledLegend.text));
    // The full stop ends the last legend line; spoken_cells opens each row with its own line
    // break.
    return out + "." + spoken_cells();
}

void draw_city_map(platform::Graphics& g, int ox, int oy, platform::VJustify text_alignment,
                   platform::Machine* speech) {
    g.set_colour(7);
    g.set_line_style(platform::LineStyle::solid, platform::kNormalWidth);
    draw_cells(g, ox, oy);

    g.set_line_style(platform::LineStyle::solid, platform::kThickWidth);
    draw_city_outline(g, ox, oy);

    g.set_text_justify(platform::HJustify::left, text_alignment);
    screen::use_small(g);
    for (const LegendEntry& e : kMarkedLegend) {
        // Set again on each pass, as the border uses the current colour and the text is written in
        // 15.
        g.set_colour(7);
        draw_map_square(g, ox, oy + e.dy, e.kind);
        screen::write_at(g, ox + 40, oy + e.dy, 15, e.text);
    }

    g.set_colour(15);
    if (speech) speech->speech_quiet(true);  // the axes are told with the cells, below
    draw_numbers(g, ox, oy);
    if (speech) speech->speech_quiet(false);

    g.set_line_style(platform::LineStyle::dotted, platform::kNormalWidth);
    constexpr int n = static_cast<int>(std::size(kPatrolledArea));
    for (int i = 0; i < n; ++i) {
        // The modulo closes the shape: for i = 5, b is point 0, so the last line runs from (280,
        // 220) back to (280, 120).
        const Point a = kPatrolledArea[i], b = kPatrolledArea[(i + 1) % n];
        g.line(ox + a.x, oy + a.y, ox + b.x, oy + b.y);
    }
    // Drawn in colour 15 and dotted, so the legend square's border matches the area it explains.
    draw_map_square(g, ox, oy + kPatrolledLegend.dy, kPatrolledLegend.kind);
    g.out_text_xy(ox + 40, oy + kPatrolledLegend.dy, kPatrolledLegend.text);
    if (speech && speech->speaking()) speech->speech_note(spoken_cells());
}

}  // namespace citymap
