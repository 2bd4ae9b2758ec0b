/*
 * Keeps recent captions with their arrival times and joins them into one line, which image draws
 * on demand. Both add and update rebuild the line through compose, which also sets the flag that
 * update returns and clears.
 */
#include "platform/window/caption_strip.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/kamenicky.h"

namespace platform {

namespace {
constexpr int kMargin = 8;
constexpr int kTextSize = 2;  // the 8x8 font twice over: 16 pixels high
constexpr int kCaptionColour = 15;
constexpr std::string_view kGap = "  ";
}  // namespace

void CaptionStrip::add(std::string_view utf8, std::int64_t now_ms) {
    shown_.push_back({utf8_to_kamenicky(utf8), now_ms});
    compose();
}

// Captions are expected in time order, so only the front is tested: one added at 1000 goes at
// 5000.
bool CaptionStrip::update(std::int64_t now_ms) {
    const std::size_t before = shown_.size();
    while (!shown_.empty() && now_ms - shown_.front().since_ms >= kShownMs) shown_.pop_front();
    if (shown_.size() != before) compose();
    return std::exchange(changed_, false);
}

void CaptionStrip::compose() {
    // text_width below measures in the current style, so this must match the style image draws
    // with.
    graphics_.set_text_style(0, 0, kTextSize);
    // The newest that fit the strip's width; the older ones give way.
    auto joined = [this] {
        std::string s;
        for (const Shown& c : shown_) s += (s.empty() ? "" : std::string(kGap)) + c.kamenicky;
        return s;
    };
    line_ = joined();
    while (shown_.size() > 1 && graphics_.text_width(line_) > kScreenWidth - 2 * kMargin) {
        // The size test above spares the newest caption even when it alone is wider than the 624
        // pixels the margins leave (640 - 16).
        shown_.pop_front();
        line_ = joined();
    }
    changed_ = true;
}

const CaptionStrip::Image& CaptionStrip::image() {
    std::fill(canvas_.px.begin(), canvas_.px.begin() + static_cast<std::ptrdiff_t>(image_.size()), 0);
    graphics_.set_colour(kCaptionColour);
    graphics_.set_text_style(0, 0, kTextSize);
    graphics_.set_text_justify(HJustify::left, VJustify::top);
    // (24 - 16) / 2 = 4 rows stay free above and below the text.
    graphics_.out_text_xy(kMargin, (kHeight - 8 * kTextSize) / 2, line_);
    std::memcpy(image_.data(), canvas_.px.data(), image_.size());
    return image_;
}

}  // namespace platform
