// Our own rasteriser on the indexed framebuffer: the drawing state (colour, background, line style, fill,
// text style, justification) and every drawing operation the game uses, with the conventions of the
// classic PC graphics interface: y grows down, angles count counter-clockwise from the positive x axis,
// colours keep their low four bits.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/drawing/framebuffer.h"

namespace platform {

enum class LineStyle { solid, dotted };
inline constexpr int kNormalWidth = 1;
inline constexpr int kThickWidth = 3;

enum class HJustify { left = 0, centre = 1, right = 2 };
enum class VJustify { bottom = 0, centre = 1, top = 2 };

using FillPattern = std::array<std::uint8_t, 8>;

struct TextStyle {
    int font = 0;
    int direction = 0;
    int size = 1;
};

// Told of every text drawn, with the point, style, colour and justification asked for, and of every
// area filled over.
struct TextObserver {
    virtual void text_drawn(int x, int y, const TextStyle& style, int colour, HJustify h, VJustify v,
                            std::string_view kamenicky) = 0;
    // An area filled over (a bar, the cleared screen), in screen pixels, corners inclusive.
    virtual void area_cleared(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}

protected:
    ~TextObserver() = default;
};

class Graphics {
public:
    explicit Graphics(Framebuffer& fb) : fb_(fb) {}

    void set_observer(TextObserver* observer) { observer_ = observer; }
    Framebuffer& framebuffer() { return fb_; }

    // The state a freshly started graphics mode has: colour 15 on 0, solid normal lines, solid fill in
    // 15, the 8×8 font at size 1, justification left and top.
    void reset_state();

    void set_colour(int c) { colour_ = c & 0x0F; }
    int colour() const { return colour_; }
    void set_bk_colour(int c) { bk_colour_ = c & 0x0F; }
    int bk_colour() const { return bk_colour_; }
    void set_line_style(LineStyle style, int thickness);
    LineStyle line_style() const { return line_style_; }
    int line_thickness() const { return thickness_; }
    void set_fill_solid(int colour);
    void set_fill_pattern(const FillPattern& pattern, int colour);

    void put_pixel(int x, int y, int colour) { fb_.set(x, y, colour); }
    int get_pixel(int x, int y) const { return fb_.at(x, y); }
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void bar(int x1, int y1, int x2, int y2);  // filled with the fill style, corners inclusive, no outline
    void circle(int x, int y, int radius);
    void arc(int x, int y, int start_angle, int end_angle, int radius);
    void clear_device();  // whole screen in the background colour

    void set_text_style(int font, int direction, int size);
    const TextStyle& text_style() const { return text_style_; }
    void set_text_justify(HJustify h, VJustify v) {
        hjust_ = h;
        vjust_ = v;
    }
    HJustify hjustify() const { return hjust_; }
    VJustify vjustify() const { return vjust_; }
    void out_text_xy(int x, int y, std::string_view kamenicky);
    int text_width(std::string_view kamenicky) const;
    int text_height() const;

private:
    void plot_line(int x1, int y1, int x2, int y2, bool patterned, int thickness);
    void plot_circle_points(int cx, int cy, int radius, int start_angle, int end_angle, bool whole);

    Framebuffer& fb_;
    TextObserver* observer_ = nullptr;
    int colour_ = 15;
    int bk_colour_ = 0;
    LineStyle line_style_ = LineStyle::solid;
    int thickness_ = kNormalWidth;
    bool fill_solid_ = true;
    FillPattern fill_pattern_{};
    int fill_colour_ = 15;
    TextStyle text_style_{};
    HJustify hjust_ = HJustify::left;
    VJustify vjust_ = VJustify::top;
};

}  // namespace platform
