// The live voice: made on its own thread, heard through the audio mix on top of the other sources, and
// silent at once after a cut.
#include <gtest/gtest.h>

#ifdef KORVEL_SPEECH
#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "platform/speech/speech.h"

TEST(Voice, ALiveVoiceIsMixedInUntilItIsCut) {
    auto voice = platform::Voice::open(true, std::nullopt, "korvel");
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
#endif
