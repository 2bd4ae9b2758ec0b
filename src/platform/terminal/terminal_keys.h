// What a terminal sends for a key, turned back into the key a keyboard gives: the escape sequences of
// the arrows, the editing keys and F1-F12 (with Shift and Ctrl where the terminal reports them), the
// control bytes of Ctrl and a letter, and a letter in the terminal's encoding.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/input.h"

namespace platform {

class TerminalKeys {
public:
    // Turns one character of the terminal's encoding (whole, as `char_length` measured it) into UTF-8;
    // empty when it has none.
    using ToUtf8 = std::function<std::string(std::string_view)>;

    // A terminal whose characters are UTF-8, or one of one byte a character converted by `to_utf8`.
    explicit TerminalKeys(bool utf8, ToUtf8 to_utf8 = {}) : utf8_(utf8), to_utf8_(std::move(to_utf8)) {}

    // Bytes as they came: the keys they complete, in order (Ctrl+C is a quit).
    std::vector<InputEvent> feed(std::string_view bytes);
    // Nothing more came for a while: a lone Escape is the Escape key; a sequence left unfinished is
    // dropped.
    std::vector<InputEvent> pause();
    // Bytes wait for the rest of their sequence or character.
    bool pending() const { return !held_.empty(); }

private:
    // How many of held_'s bytes make its first key, 0 while it is unfinished; the key itself in `out`.
    std::size_t decode(std::vector<InputEvent>& out) const;
    std::size_t decode_escape(std::vector<InputEvent>& out) const;
    std::size_t decode_character(std::vector<InputEvent>& out) const;

    bool utf8_;
    ToUtf8 to_utf8_;
    std::string held_;
};

}  // namespace platform
