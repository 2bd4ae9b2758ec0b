// The built-in player's decoding: what plays, and that a damaged file gives nothing.
#include <gtest/gtest.h>

#include "platform/sound/sound_files.h"

namespace {

std::string le16(unsigned v) { return {char(v & 255), char(v >> 8)}; }
std::string le32(unsigned v) { return le16(v & 0xFFFF) + le16(v >> 16); }

std::string wav(unsigned rate, unsigned bits, unsigned channels, const std::string& data) {
    const unsigned align = channels * bits / 8;
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(channels) + le32(rate) +
           le32(rate * align) + le16(align) + le16(bits) + "data" + le32(data.size()) + data;
}

}  // namespace

TEST(SoundFiles, WavVocAndRawSndDecodeToMonoSamples) {
    const auto w8 = platform::decode_sound("ding.wav", wav(22050, 8, 1, std::string("\x80\xff\x00", 3)));
    ASSERT_TRUE(w8);
    EXPECT_EQ(w8->rate, 22050);
    EXPECT_EQ(w8->samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));

    const auto w16 = platform::decode_sound("x.WAV", wav(11025, 16, 2, le16(1000) + le16(3000)));
    ASSERT_TRUE(w16);
    EXPECT_EQ(w16->samples, (std::vector<std::int16_t>{2000}));  // stereo folded to mono

    std::string voc = "Creative Voice File\x1a" + le16(26) + le16(0x010A) + le16(0x1129);
    voc +=
        std::string{1, 4, 0, 0} + std::string{char(156), 0} + std::string("\x80\x90", 2) + std::string(1, 0);
    const auto v = platform::decode_sound("uvod.voc", voc);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->rate, 10000);  // 1 000 000 / (256 - 156)
    EXPECT_EQ(v->samples.size(), 2u);

    const auto snd = platform::decode_sound("trh.snd", std::string(5, char(0x80)));
    ASSERT_TRUE(snd);
    EXPECT_EQ(snd->rate, 11025);
    EXPECT_EQ(snd->samples.size(), 5u);
}

TEST(SoundFiles, ADamagedFileGivesNothing) {
    const std::string good = wav(11025, 8, 1, "abcd");
    for (const std::string& bad : {std::string(), std::string("RIFF"), good.substr(0, 30),
                                   good.substr(0, 40) + le32(1000000) + "ab",  // data longer than the file
                                   wav(11025, 12, 1, "abc")}) {                // no such sample size
        EXPECT_FALSE(platform::decode_sound("x.wav", bad)) << bad.size();
    }
    // a block longer than the file, and a file that is no voice file at all
    EXPECT_FALSE(platform::decode_sound("x.voc", std::string("Creative Voice File\x1a") + le16(26) + le16(0) +
                                                     le16(0) + std::string{1, char(200), 0, 0}));
    EXPECT_FALSE(platform::decode_sound("x.voc", good));
    EXPECT_FALSE(platform::decode_sound("x.snd", ""));
    EXPECT_FALSE(platform::decode_sound("x.mp3", good));
    EXPECT_FALSE(platform::load_sound_file("/nonexistent/ding.wav"));
}

TEST(SoundFiles, AFormatChunkAfterTheDataCannotChangeItsRate) {
    // Found by the decoder's fuzzer: a second format chunk gave the samples a rate of 16 MHz.
    const std::string first = wav(11025, 8, 1, std::string(4, char(0x80)));
    const std::string second =
        "fmt " + le32(16) + le16(1) + le16(1) + le32(0x01005622) + le32(0) + le16(1) + le16(8);
    const auto w = platform::decode_sound("x.wav", first + second);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rate, 11025);
}

TEST(SoundFiles, AClipIsCutAtAMinuteHoweverTheFileAsksForMore) {
    // Seven bytes of a silence block stand for 65 536 samples: 511 of them behind one data block make
    // a 3.6 kB file of 51 minutes at 10 kHz.
    std::string voc = "Creative Voice File\x1a" + le16(26) + le16(0x010A) + le16(0x1129);
    voc += std::string{1, 3, 0, 0} + std::string{char(156), 0} + std::string("\x80", 1);
    const std::string silence = std::string{3, 3, 0, 0} + le16(0xFFFF) + std::string(1, char(156));
    std::string small = voc, bomb = voc;
    for (int i = 0; i < 5; ++i) small += silence;
    for (int i = 0; i < 511; ++i) bomb += silence;
    const auto s = platform::decode_sound("uvod.voc", small + std::string(1, 0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->samples.size(), 1u + 5u * 65536u);
    EXPECT_FALSE(s->cut);
    const auto b = platform::decode_sound("uvod.voc", bomb + std::string(1, 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->samples.size(), 10000u * platform::kMaxClipSeconds);
    EXPECT_TRUE(b->cut);
    // Sample data longer than a minute is cut the same way, whatever its rate.
    const auto w = platform::decode_sound("x.wav", wav(1000, 8, 1, std::string(61000, char(0x80))));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->samples.size(), 1000u * platform::kMaxClipSeconds);
    EXPECT_TRUE(w->cut);
}
