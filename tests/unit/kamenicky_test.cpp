/*
 * Pins the conversion between UTF-8 and the Kamenický code page: literals converted at compile
 * time, each non-zero code taken to UTF-8 and back, and input that has no code.
 */
#include "platform/kamenicky.h"

#include <gtest/gtest.h>

using namespace platform::literals;

TEST(Kamenicky, LiteralsBecomeSingleBytesOfTheCodePage) {
    constexpr std::string_view s = "Čžůý§"_k;
    ASSERT_EQ(s.size(), 5u);
    // char may be signed: without the cast 0x80 would compare as -128, not 128.
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0x91);
    EXPECT_EQ(static_cast<unsigned char>(s[2]), 0x96);
    EXPECT_EQ(static_cast<unsigned char>(s[3]), 0x98);
    EXPECT_EQ(static_cast<unsigned char>(s[4]), 0xAD);
}

TEST(Kamenicky, EveryCodeRoundTripsThroughUtf8) {
    for (int c = 1; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(platform::utf8_to_kamenicky(platform::kamenicky_to_utf8(one)), one) << "code " << c;
    }
}

TEST(Kamenicky, CharactersWithoutACodeAreDropped) {
    EXPECT_EQ(platform::utf8_to_kamenicky("a€b"), "ab");
    EXPECT_EQ(platform::utf8_to_kamenicky("\xff"
                                          "x"),
              "x");  // a malformed byte, not a character
}
