// The live voice: made on its own thread, heard through the audio mix on top of the other sources, and
// silent at once after a cut.
#include <gtest/gtest.h>

#ifdef KORVEL_SPEECH
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/speech/speech.h"

TEST(Voice, ALiveVoiceIsMixedInUntilItIsCut) {
    auto voice = platform::Voice::open(true, nullptr, "korvel");
    ASSERT_TRUE(voice);
    voice->speak("Nacházíš se v Korvelu. Budovy a la babylónská věž.");
    std::array<std::int16_t, 1024> buffer{};
    bool heard = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!heard && std::chrono::steady_clock::now() < deadline) {
        buffer.fill(0);
        voice->mix(buffer.data(), static_cast<int>(buffer.size()), 44100);
        heard = std::any_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s != 0; });
        if (!heard) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(heard) << "no speech reached the mix";
    voice->cut();
    buffer.fill(100);  // a tone already mixed in stays as it is
    voice->mix(buffer.data(), static_cast<int>(buffer.size()), 44100);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s == 100; }));
}

TEST(Voice, TheVoiceIsResampledWithoutImagesAboveItsBand) {
    // The synthesizer's band ends below 11 kHz; at 48 kHz nothing of the voice may be mirrored above it.
    auto voice = platform::Voice::open(true, nullptr, "korvel");
    ASSERT_TRUE(voice);
    voice->speak("Nacházíš se v Korvelu. Budovy a la babylónská věž, auta, co se jen stěží vtěsnají.");
    constexpr int kRate = 48000, kBlock = 512;
    std::vector<std::int16_t> heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (heard.size() < 48000 && std::chrono::steady_clock::now() < deadline) {
        std::array<std::int16_t, kBlock> buffer{};
        voice->mix(buffer.data(), kBlock, kRate);
        const bool any = std::any_of(buffer.begin(), buffer.end(), [](std::int16_t v) { return v != 0; });
        if (any || !heard.empty()) heard.insert(heard.end(), buffer.begin(), buffer.end());
        if (!any) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(heard.size(), 24000u) << "too little speech reached the mix";
    // Power by band over blocks of the signal, from a plain DFT.
    double low = 0, high = 0;
    for (std::size_t at = 0; at + kBlock <= heard.size(); at += kBlock) {
        for (int k = 1; k < kBlock / 2; ++k) {
            double re = 0, im = 0;
            for (int t = 0; t < kBlock; ++t) {
                const double w = 0.5 - 0.5 * std::cos(2 * M_PI * t / kBlock);  // Hann window
                const double v = w * heard[at + static_cast<std::size_t>(t)];
                re += v * std::cos(2 * M_PI * k * t / kBlock);
                im -= v * std::sin(2 * M_PI * k * t / kBlock);
            }
            const double f = double(k) * kRate / kBlock;
            if (f >= 200 && f < 4000) low += re * re + im * im;
            if (f >= 12000) high += re * re + im * im;
        }
    }
    ASSERT_GT(low, 0);
    EXPECT_LT(10 * std::log10(high / low), -40.0);
}
#endif
