#include "platform/machine/input.h"

#include "platform/keys.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

// An extended key held with a modifier that is a key of its own.
struct Combination {
    std::uint8_t scan;
    bool shift, ctrl;  // the modifier that makes it
    std::uint8_t becomes;
};
constexpr Combination kCombinations[] = {
    {kScanF5, true, false, kScanShiftF5},
    {kScanUp, false, true, kScanCtrlUp},
    {kScanDown, false, true, kScanCtrlDown},
};

// The extended keys whose repeat is dropped: each press acts once.
constexpr std::uint8_t kOncePerPress[] = {kScanF12, kScanCtrl};

bool& state_of(MouseDriver& mouse, int button) {
    return button == 0 ? mouse.left : button == 1 ? mouse.right : mouse.middle;
}

}  // namespace

std::optional<DosKey> dos_key(const InputEvent& e) {
    if (e.code != kExtendedKey) return DosKey{e.code, 0};
    for (const std::uint8_t once : kOncePerPress)
        if (e.scan == once && e.mods.repeat) return std::nullopt;
    for (const Combination& c : kCombinations)
        if (e.scan == c.scan && (c.shift ? e.mods.shift : e.mods.ctrl))
            return DosKey{kExtendedKey, c.becomes};
    return DosKey{kExtendedKey, e.scan};
}

void PressLatch::down(MouseDriver& mouse, int button) {
    if (button < 0 || button > 2) return;
    state_of(mouse, button) = true;
    // The fresh record drops a release still pending from an earlier tap, so two taps before one
    // poll reach the program as one.
    buttons_[static_cast<std::size_t>(button)] = Button{true, false, false};
}

void PressLatch::up(MouseDriver& mouse, int button) {
    if (button < 0 || button > 2) return;
    Button& b = buttons_[static_cast<std::size_t>(button)];
    if (b.pressed && !b.polled) {
        b.release_pending = true;  // a tap shorter than a poll: the poll still sees it down
        return;
    }
    state_of(mouse, button) = false;
    b = Button{};
}

void PressLatch::polled() {
    for (Button& b : buttons_)
        if (b.pressed) b.polled = true;
}

bool PressLatch::release(MouseDriver& mouse) {
    bool released = false;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i].release_pending || !buttons_[i].polled) continue;
        state_of(mouse, static_cast<int>(i)) = false;
        buttons_[i] = Button{};
        released = true;
    }
    return released;
}

bool PressLatch::holds_release() const {
    for (const Button& b : buttons_)
        if (b.release_pending) return true;
    return false;
}

}  // namespace platform
