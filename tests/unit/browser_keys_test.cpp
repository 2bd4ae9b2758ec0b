#include "platform/browser/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

using platform::BrowserKey;
using platform::dos_keys_for;

namespace {
// Builds the two-byte form of a key that has no character: a zero byte, then the scan code, so F11
// gives 0 and 133. The brace list keeps the zero as content, and the cast is needed because 133
// does not fit a signed char.
std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
}  // namespace

TEST(BrowserKeys, NamedKeysGoByTheirPhysicalCode) {
    struct Case {
        BrowserKey key;
        std::string dos;
    };
    for (const Case& c : {
             Case{{"ArrowUp", "ArrowUp"}, extended(72)},
             Case{{"ArrowDown", "ArrowDown"}, extended(80)},
             Case{{"ArrowLeft", "ArrowLeft"}, extended(75)},
             Case{{"ArrowRight", "ArrowRight"}, extended(77)},
             Case{{"F1", "F1"}, extended(59)},
             Case{{"F10", "F10"}, extended(68)},
             Case{{"F11", "F11"}, extended(133)},
             Case{{"F12", "F12"}, extended(134)},
             Case{{"Delete", "Delete"}, extended(83)},
             Case{{"Enter", "Enter"}, "\r"},
             Case{{"NumpadEnter", "Enter"}, "\r"},
             Case{{"Backspace", "Backspace"}, "\b"},
             Case{{"Escape", "Escape"}, "\x1b"},
             Case{{"Tab", "Tab", false, false, false}, "\t"},
             Case{{"Enter", "Enter", true, false, false}, "\r"},  // a modifier does not hide a named key
             // What Ctrl and Shift make of a key is the machine's: the key itself comes through.
             Case{{"ArrowUp", "ArrowUp", true, false, false}, extended(72)},
             Case{{"F5", "F5", false, false, false, true}, extended(63)},
             Case{{"ControlLeft", "Control"}, extended(29)},
         }) {
        EXPECT_EQ(dos_keys_for(c.key), c.dos) << c.key.code;
    }
}

TEST(BrowserKeys, CharactersGoByWhatTheLayoutMakesOfThemInKamenicky) {
    struct Case {
        BrowserKey key;
        std::string dos;
    };
    // Ctrl alone turns "c" into nothing, while Ctrl and Alt together let "@" through.
    for (const Case& c : {
             Case{{"KeyA", "a"}, "a"},
             Case{{"KeyA", "A"}, "A"},
             Case{{"Space", " "}, " "},
             Case{{"Digit2", "ě"}, "\x88"},                  // a Czech layout's number row
             Case{{"KeyR", "ř"}, "\xA9"},                    // a letter that is R on this board
             Case{{"Digit2", "@", true, true, false}, "@"},  // AltGr arrives as Ctrl+Alt
             Case{{"KeyC", "c", true, false, false}, ""},    // a shortcut, not a character
             Case{{"KeyC", "c", false, false, true}, ""},
             Case{{"KeyE", "€"}, ""},      // no Kamenický code
             Case{{"Quote", "Dead"}, ""},  // the accent waits for its letter
             Case{{"ShiftLeft", "Shift"}, ""},
             Case{{"", ""}, ""},
         }) {
        EXPECT_EQ(dos_keys_for(c.key), c.dos) << c.key.code << " " << c.key.key;
    }
}
