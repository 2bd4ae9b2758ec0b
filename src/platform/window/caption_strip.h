// The captions under the picture (--captions): the newest of them, each for a few seconds, drawn with
// the game's own font into a strip as wide as the picture, so the picture itself stays as it was.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/drawing/framebuffer.h"
#include "platform/drawing/graphics.h"

namespace platform {

class CaptionStrip {
public:
    static constexpr int kHeight = 24;
    static constexpr std::int64_t kShownMs = 4000;
    using Image = std::array<std::uint8_t, kScreenWidth * kHeight>;

    void add(std::string_view utf8, std::int64_t now_ms);
    // The captions older than kShownMs go; true when the strip changed since it was last drawn.
    bool update(std::int64_t now_ms);
    // The captions shown, oldest first, as one line (Kamenický).
    const std::string& line() const { return line_; }
    const Image& image();

private:
    void compose();

    struct Shown {
        std::string kamenicky;
        std::int64_t since_ms;
    };
    std::deque<Shown> shown_;
    std::string line_;
    bool changed_ = false;
    Framebuffer canvas_;  // the strip is its top rows
    Graphics graphics_{canvas_};
    Image image_{};
};

}  // namespace platform
