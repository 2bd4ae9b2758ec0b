// The keys a terminal sends, as the game receives them: xterm's, the Linux console's and rxvt's
// sequences, the control bytes, letters in UTF-8 and in a one-byte encoding, and sequences split
// across reads.
#include "platform/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

using platform::InputEvent;
using platform::TerminalKeys;

namespace {

// A key as the machine's key map sees it: its plain code (0 for an extended key), scan code and what
// is held.
struct Key {
    int code, scan;
    bool shift = false, ctrl = false;
    bool operator==(const Key&) const = default;
};

std::vector<Key> keys_of(const std::vector<InputEvent>& events) {
    std::vector<Key> out;
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::quit) out.push_back({-1, -1});
        else out.push_back({e.code, e.scan, e.mods.shift, e.mods.ctrl});
    }
    return out;
}

// Scan codes as the PC keyboard numbers them, written here by hand.
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kPageUp = 73,
              kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr int kF[13] = {0, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};

}  // namespace

TEST(TerminalKeys, EachSequenceIsItsKey) {
    struct Case {
        const char* bytes;
        Key key;
    } cases[] = {
        {"\x1b[A", {0, kUp}},
        {"\x1b[B", {0, kDown}},
        {"\x1b[C", {0, kRight}},
        {"\x1b[D", {0, kLeft}},
        {"\x1bOA", {0, kUp}},
        {"\x1b[H", {0, kHome}},
        {"\x1b[F", {0, kEnd}},
        {"\x1b[1~", {0, kHome}},
        {"\x1b[4~", {0, kEnd}},
        {"\x1b[2~", {0, kInsert}},
        {"\x1b[3~", {0, kDelete}},
        {"\x1b[5~", {0, kPageUp}},
        {"\x1b[6~", {0, kPageDown}},
        {"\x1bOP", {0, kF[1]}},
        {"\x1bOQ", {0, kF[2]}},
        {"\x1bOR", {0, kF[3]}},
        {"\x1bOS", {0, kF[4]}},
        {"\x1b[11~", {0, kF[1]}},
        {"\x1b[14~", {0, kF[4]}},
        {"\x1b[[A", {0, kF[1]}},
        {"\x1b[[E", {0, kF[5]}},
        {"\x1b[15~", {0, kF[5]}},
        {"\x1b[17~", {0, kF[6]}},
        {"\x1b[18~", {0, kF[7]}},
        {"\x1b[19~", {0, kF[8]}},
        {"\x1b[20~", {0, kF[9]}},
        {"\x1b[21~", {0, kF[10]}},
        {"\x1b[23~", {0, kF[11]}},
        {"\x1b[24~", {0, kF[12]}},
        // Shift and Ctrl as xterm reports them: 2 Shift, 5 Ctrl.
        {"\x1b[15;2~", {0, kF[5], true, false}},
        {"\x1b[1;5A", {0, kUp, false, true}},
        {"\x1b[1;5B", {0, kDown, false, true}},
        {"\x1b[1;2P", {0, kF[1], true, false}},
        // Plain keys and the control bytes.
        {"\r", {13, 0}},
        {"\n", {13, 0}},
        {"\x7f", {8, 0}},
        {"\b", {8, 0}},
        {"\t", {9, 0}},
        {"\x1b[Z", {9, 0}},
        {"a", {'a', 0}},
        {"N", {'N', 0}},
        {"\x01", {1, 0, false, true}},
        {"\x03", {-1, -1}},  // Ctrl+C is a quit
        // UTF-8 letters as their Kamenický codes.
        {"\xc4\x8d", {0x87, 0}},
        {"\xc5\x98", {0x9e, 0}},
    };
    for (const Case& c : cases) {
        TerminalKeys keys(true);
        EXPECT_EQ(keys_of(keys.feed(c.bytes)), std::vector<Key>{c.key}) << testing::PrintToString(c.bytes);
        EXPECT_FALSE(keys.pending()) << testing::PrintToString(c.bytes);
    }
}

TEST(TerminalKeys, ASequenceSplitAcrossReadsWaitsForItsRest) {
    TerminalKeys keys(true);
    EXPECT_TRUE(keys.feed("\x1b").empty());
    EXPECT_TRUE(keys.feed("[1").empty());
    EXPECT_TRUE(keys.pending());
    EXPECT_EQ(keys_of(keys.feed("9~x\xc3")), (std::vector<Key>{{0, kF[8]}, {'x', 0}}));
    EXPECT_EQ(keys_of(keys.feed("\xa1")), (std::vector<Key>{{0xa0, 0}}));  // á
}

TEST(TerminalKeys, ALoneEscapeIsTheEscapeKeyOnceNothingFollows) {
    TerminalKeys keys(true);
    EXPECT_TRUE(keys.feed("\x1b").empty());
    EXPECT_EQ(keys_of(keys.pause()), (std::vector<Key>{{27, 0}}));
    EXPECT_FALSE(keys.pending());
    // Escape twice, Alt and a letter, an unfinished sequence given up, and one no key has.
    EXPECT_EQ(keys_of(keys.feed("\x1b\x1b[A")), (std::vector<Key>{{27, 0}, {0, kUp}}));
    EXPECT_EQ(keys_of(keys.feed("\x1bx")), (std::vector<Key>{{'x', 0}}));
    EXPECT_TRUE(keys.feed("\x1b[1;").empty());
    EXPECT_TRUE(keys.pause().empty());
    EXPECT_EQ(keys_of(keys.feed("\x1b[99~\x1b[1;2;3Aa")), (std::vector<Key>{{'a', 0}}));
}

TEST(TerminalKeys, AOneByteEncodingIsConvertedLetterByLetter) {
    // ISO 8859-2's č is 0xE8; the conversion is the terminal's, here written out for the one letter.
    TerminalKeys keys(
        false, [](std::string_view c) { return c == "\xe8" ? std::string("\xc4\x8d") : std::string(); });
    EXPECT_EQ(keys_of(keys.feed("\xe8"
                                "a\xff")),
              (std::vector<Key>{{0x87, 0}, {'a', 0}}));
}
