// When the narrator cuts the voice and when it lets it finish: a key cuts what is being said, what the
// game says while nothing is pressed waits its turn, and the echo of a typed letter outlives the next
// letter.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/speech/narrator.h"

namespace {

// The voice's calls, in order: "cut", "now TEXT" (cutting) or "after TEXT" (queued).
class RecordingVoice final : public platform::Voice {
public:
    explicit RecordingVoice(std::vector<std::string>& calls) : calls_(calls) {}
    void speak(std::string_view utf8) override { calls_.push_back("now " + std::string(utf8)); }
    void speak_after(std::string_view utf8) override { calls_.push_back("after " + std::string(utf8)); }
    void cut() override { calls_.push_back("cut"); }
    void set_rate(int) override {}
    void mix(std::int16_t*, int, int) override {}

private:
    std::vector<std::string>& calls_;
};

struct Fixture {
    std::vector<std::string> calls;
    platform::Transcript transcript;
    platform::Narrator narrator{transcript, std::make_unique<RecordingVoice>(calls)};
    std::deque<std::uint8_t> keys;

    void draw(int y, const char* text) { narrator.reader().text(145, y, {}, text); }
    void look() { narrator.before_look(); }
    void key(std::uint8_t code) {
        const std::size_t before = keys.size();
        keys.push_back(code);
        narrator.key_came(keys, before);
        keys.clear();  // the game reads it
    }
};

}  // namespace

TEST(Narrator, AKeyCutsAndWhatComesUnpressedWaitsItsTurn) {
    Fixture f;
    f.draw(30, "Intro");
    f.look();
    f.draw(50, "After the sound");  // drawn while nothing was pressed
    f.look();
    f.key('x');
    f.draw(70, "Next screen");
    f.look();
    EXPECT_EQ(f.calls,
              (std::vector<std::string>{"after Intro", "after After the sound", "cut", "after Next screen"}));
}

TEST(Narrator, ATypedLettersEchoIsNotCutByTheNextLetter) {
    Fixture f;
    f.draw(40, "Name?");
    f.look();
    f.key('a');  // cuts the question
    f.narrator.reader().echo("a");
    f.look();
    f.key('b');  // leaves "a" to be heard
    f.narrator.reader().echo("b");
    f.look();
    f.key(platform::kEnter);  // leaves "b"
    f.draw(60, "Saved");
    f.look();
    f.key('x');  // an ordinary utterance is cut again
    EXPECT_EQ(f.calls,
              (std::vector<std::string>{"after Name?", "cut", "after a", "after b", "after Saved", "cut"}));
}
