// What a backend hands the machine: typed events, in the order they came. The machine turns them into
// the DOS side's input (the key buffer, the mouse driver), by rules written once here and in
// machine.cpp, so that a backend is only a pump of events and a present of the screen.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct MouseDriver;

struct InputEvent {
    enum class Kind : std::uint8_t { key, pointer, button_down, button_up, quit, focus, resize };
    Kind kind = Kind::key;
    std::uint8_t code = 0;  // key: the plain code, or 0 for an extended key
    std::uint8_t scan = 0;  // key: an extended key's scan code
    int x = 0, y = 0;       // pointer: the screen pixel under it (not yet clamped to the driver's range)
    int button = 0;         // button_down, button_up: 0 left, 1 right, 2 middle
    bool gained = false;    // focus

    static InputEvent key_of(std::uint8_t code, std::uint8_t scan = 0) {
        return {Kind::key, code, scan, 0, 0, 0, false};
    }
    static InputEvent pointer_at(int x, int y) { return {Kind::pointer, 0, 0, x, y, 0, false}; }
    static InputEvent button_of(int button, bool down) {
        return {down ? Kind::button_down : Kind::button_up, 0, 0, 0, 0, button, false};
    }
    static InputEvent of(Kind kind) { return {kind, 0, 0, 0, 0, 0, false}; }
};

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
