/*
 * Turns raw terminal bytes into key events by buffering them and repeatedly decoding whatever key
 * stands at the front of the buffer. A first byte of Escape leads to the sequence parser, control
 * bytes are mapped directly, and the rest goes through the character path to a Kamenický code. The
 * decoders only read the buffer and report how many bytes they used, and the feeding loop does the
 * erasing. Zero means the key is still incomplete, so its bytes stay for the next call; a caller
 * seeing pending bytes must use the pause call to settle them.
 */
#include "platform/terminal/terminal_keys.h"

#include <cstdint>

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace platform {

namespace {

constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kDel = 127;

// A sequence's last letter: ESC [ A, ESC O A, ESC [ 1;5A and the like.
struct FinalKey {
    char final;
    std::uint8_t scan;
};
constexpr FinalKey kFinalKeys[] = {
    {'A', kScanUp},  {'B', kScanDown}, {'C', kScanRight}, {'D', kScanLeft}, {'H', kScanHome},
    {'F', kScanEnd}, {'P', kScanF1},   {'Q', kScanF2},    {'R', kScanF3},   {'S', kScanF4},
};

// ESC [ N ~ and ESC [ N ; M ~.
struct NumberedKey {
    int number;
    std::uint8_t scan;
};
// Home and End each appear under two numbers because terminals differ; a number not listed, such
// as 16, yields no key.
constexpr NumberedKey kNumberedKeys[] = {
    {1, kScanHome},     {2, kScanInsert}, {3, kScanDelete}, {4, kScanEnd},  {5, kScanPageUp},
    {6, kScanPageDown}, {7, kScanHome},   {8, kScanEnd},    {11, kScanF1},  {12, kScanF2},
    {13, kScanF3},      {14, kScanF4},    {15, kScanF5},    {17, kScanF6},  {18, kScanF7},
    {19, kScanF8},      {20, kScanF9},    {21, kScanF10},   {23, kScanF11}, {24, kScanF12},
};

// The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
constexpr std::uint8_t kConsoleFunctionKeys[] = {kScanF1, kScanF2, kScanF3, kScanF4, kScanF5};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
KeyModifiers modifiers_of(int parameter) {
    // Parameter 5 gives bits 4, so Ctrl; 6 gives 5, Shift and Ctrl. An absent parameter arrives as
    // 0 and means no modifiers. The Alt bit is not passed on.
    const int bits = parameter > 1 ? parameter - 1 : 0;
    KeyModifiers mods;
    mods.shift = (bits & 1) != 0;
    mods.ctrl = (bits & 4) != 0;
    return mods;
}

InputEvent extended(std::uint8_t scan, KeyModifiers mods = {}) {
    return InputEvent::key_of(kExtendedKey, scan, mods);
}

}  // namespace

std::vector<InputEvent> TerminalKeys::feed(std::string_view bytes) {
    std::vector<InputEvent> out;
    held_.append(bytes);
    while (!held_.empty()) {
        const std::size_t used = decode(out);
        // A decoder returning 0 must not have added an event, since the same bytes are decoded
        // again from the start on the next feed.
        if (used == 0) break;
        held_.erase(0, used);
    }
    return out;
}

std::vector<InputEvent> TerminalKeys::pause() {
    std::vector<InputEvent> out;
    if (held_ == "\x1b") out.push_back(InputEvent::key_of(kEscape));
    held_.clear();
    return out;
}

std::size_t TerminalKeys::decode(std::vector<InputEvent>& out) const {
    const auto b = static_cast<std::uint8_t>(held_[0]);
    if (b == kEscape) return decode_escape(out);
    if (b == kCtrlC) {
        out.push_back(InputEvent::of(InputEvent::Kind::quit));
    } else if (b == kEnter || b == kLineFeed) {
        out.push_back(InputEvent::key_of(kEnter));
    } else if (b == kDel || b == kBackspace) {
        out.push_back(InputEvent::key_of(kBackspace));
    } else if (b == kTab) {
        out.push_back(InputEvent::key_of(kTab));
    } else if (b < kSpace) {
        // The control bytes with keys of their own have to be tested before this range, which
        // would otherwise take them as Ctrl and a letter.
        KeyModifiers ctrl;
        ctrl.ctrl = true;
        out.push_back(InputEvent::key_of(b, 0, ctrl));  // Ctrl and a letter, as the keyboard gives it
    } else {
        return decode_character(out);
    }
    return 1;
}

std::size_t TerminalKeys::decode_escape(std::vector<InputEvent>& out) const {
    if (held_.size() < 2) return 0;
    const char kind = held_[1];
    if (kind == '\x1b') {  // Escape pressed twice, or Escape before a sequence
        out.push_back(InputEvent::key_of(kEscape));
        // Only the first Escape is used up; the second stays to begin its own key, so ESC ESC [ A
        // gives Escape, then Up.
        return 1;
    }
    if (kind == 'O') {  // SS3: the keypad's arrows and F1-F4
        if (held_.size() < 3) return 0;
        for (const FinalKey& k : kFinalKeys)
            if (k.final == held_[2]) out.push_back(extended(k.scan));
        return 3;
    }
    if (kind != '[') return 1;  // Alt and a key: the key alone follows
    if (held_.size() < 3) return 0;
    if (held_[2] == '[') {
        if (held_.size() < 4) return 0;
        const int index = held_[3] - 'A';
        if (index >= 0 && index < static_cast<int>(std::size(kConsoleFunctionKeys)))
            out.push_back(extended(kConsoleFunctionKeys[index]));
        return 4;
    }
    // CSI: numbers separated by ';', then one final byte.
    int numbers[2] = {0, 0};
    int count = 0;
    bool extra = false;
    for (std::size_t i = 2; i < held_.size(); ++i) {
        const char c = held_[i];
        if (c >= '0' && c <= '9') {
            if (count == 0) count = 1;
            int& n = numbers[count - 1];
            // Digits stop counting once the number reaches 1000, so it never exceeds 9999 and a
            // long run of digits cannot overflow.
            if (n < 1000) n = n * 10 + (c - '0');
        } else if (c == ';') {
            if (count == 0) count = 1;
            if (count == 2) extra = true;  // more parameters than any key has: dropped at its end
            count = 2;
        } else if (c >= 0x40 && c <= 0x7E) {
            if (extra) return i + 1;
            // For ESC [ 1 ; 5 A the numbers are 1 and 5, giving Up with Ctrl.
            const KeyModifiers mods = modifiers_of(numbers[1]);
            if (c == '~') {
                for (const NumberedKey& k : kNumberedKeys)
                    if (k.number == numbers[0]) out.push_back(extended(k.scan, mods));
            } else if (c == 'Z') {
                out.push_back(InputEvent::key_of(kTab));  // Shift+Tab
            } else {
                for (const FinalKey& k : kFinalKeys)
                    if (k.final == c) out.push_back(extended(k.scan, mods));
            }
            return i + 1;
        } else {
            return i + 1;  // not a key's sequence: dropped
        }
    }
    // No final byte has come yet; the whole sequence is scanned again when more arrives.
    return 0;
}

std::size_t TerminalKeys::decode_character(std::vector<InputEvent>& out) const {
    const auto lead = static_cast<std::uint8_t>(held_[0]);
    std::size_t length = 1;
    if (utf8_ && lead >= 0x80) {
        // The lead byte alone sets the length: "č" is C4 8D, so C4 asks for two bytes and waits if
        // it is alone. A stray continuation byte counts as one.
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (held_.size() < length) return 0;
    }
    const std::string_view character(held_.data(), length);
    const std::string utf8 = lead < 0x80 || utf8_ ? std::string(character)
                             : to_utf8_           ? to_utf8_(character)
                                                  : std::string();
    if (!utf8.empty()) {
        std::size_t i = 0;
        const int code = kamenicky_from_unicode(utf8_next(utf8, i));
        // A character without a Kamenický code adds no event, yet its bytes are still consumed so
        // that decoding moves on.
        if (code > 0) out.push_back(InputEvent::key_of(static_cast<std::uint8_t>(code)));
    }
    return length;
}

}  // namespace platform
