// The DOS key codes a browser key press gives: named keys by their physical code (event.code), so the
// arrows and function keys are the same on every layout, and character keys by the character the
// layout makes of them (event.key) through the Kamenický page, as text input does in the window.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct BrowserKey {
    std::string_view code;  // event.code, for example "ArrowUp", "F2", "KeyA"
    std::string_view key;   // event.key, for example "ArrowUp", "a", "ř"
    bool ctrl = false, alt = false, meta = false, shift = false;
};

// The bytes of the key itself: nothing, one plain code, or 0 and a scan code. What is held with it
// goes to the machine beside them (KeyModifiers), which makes Shift+F5 and Ctrl+Up of F5 and Up.
std::string dos_keys_for(const BrowserKey& k);

}  // namespace platform
