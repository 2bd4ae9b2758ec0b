// What a backend hands the machine: typed events, in the order they came. The machine turns them into
// the DOS side's input (the key buffer, the mouse driver), by rules written once here and in
// machine.cpp, so that a backend is only a pump of events and a present of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct MouseDriver;

// What is held with a key, and whether the press is the keyboard's repeat of it. Every backend fills
// these as its keyboard tells them; what they make of a key is the machine's (dos_key below).
struct KeyModifiers {
    bool shift = false, ctrl = false, repeat = false;
};

struct InputEvent {
    // quit: the process is stopped from outside (SIGTERM, SIGINT); close: the player closes the window.
    enum class Kind : std::uint8_t { key, pointer, button_down, button_up, quit, close, focus, resize };
    Kind kind = Kind::key;
    std::uint8_t code = 0;  // key: the plain code, or 0 for an extended key
    std::uint8_t scan = 0;  // key: an extended key's scan code
    int x = 0, y = 0;       // pointer: the screen pixel under it (not yet clamped to the driver's range)
    int button = 0;         // button_down, button_up: 0 left, 1 right, 2 middle
    bool gained = false;    // focus
    KeyModifiers mods;      // key

    static InputEvent key_of(std::uint8_t code, std::uint8_t scan = 0, KeyModifiers mods = {}) {
        return {Kind::key, code, scan, 0, 0, 0, false, mods};
    }
    static InputEvent pointer_at(int x, int y) { return {Kind::pointer, 0, 0, x, y, 0, false, {}}; }
    static InputEvent button_of(int button, bool down) {
        return {down ? Kind::button_down : Kind::button_up, 0, 0, 0, 0, button, false, {}};
    }
    static InputEvent of(Kind kind) { return {kind, 0, 0, 0, 0, 0, false, {}}; }
};

// A key as the key buffer takes it: a plain code, or kExtendedKey and a scan code.
struct DosKey {
    std::uint8_t code, scan;
};

// The machine's one key map, for every backend and the recorder alike: Shift+F5, Ctrl+Up and Ctrl+Down
// are keys of their own, and the keyboard's repeat of the screenshot key or of Ctrl alone gives nothing
// (one screenshot, one speech command a press). Nothing when the event gives no key.
std::optional<DosKey> dos_key(const InputEvent& e);

class InputSink {
public:
    virtual void take(const InputEvent& e) = 0;

protected:
    ~InputSink() = default;
};

// A press is held until the program has polled the button down once, so that a press and release that
// both fall between two polls (a quick click, a tap) still reach it; the release follows at the next
// look.
class PressLatch {
public:
    void down(MouseDriver& mouse, int button);
    void up(MouseDriver& mouse, int button);
    void polled();  // the program polled the mouse: it has seen the presses
    // At the start of a look: the releases held behind a seen press are given; true when one was.
    bool release(MouseDriver& mouse);
    bool holds_release() const;  // a release waits for the poll of its press

private:
    struct Button {
        bool pressed = false, polled = false, release_pending = false;
    };
    std::array<Button, 3> buttons_{};
};

}  // namespace platform
