// The transcript: one line per event the game shows or sounds (mode changes, texts in graphics mode,
// sound cues, speaker tones, the spoken utterances, screenshots, the exit), written as the program runs,
// for screen readers and tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class Transcript {
public:
    Transcript() = default;
    // Opens FILE for writing; false when it cannot be created.
    bool open(const std::string& path);
    Transcript(Transcript&& other) noexcept;
    Transcript& operator=(Transcript&& other) noexcept;
    ~Transcript();

    bool active() const { return file_ != nullptr; }
    void mode(bool graphics);
    void text(int x, int y, int font, int size, int colour, int h, int v, std::string_view kamenicky);
    void cue(std::string_view file_name);
    void tone(int frequency, long ms);
    void caption(std::string_view kamenicky);  // the caption shown for a cue or a tone (--captions)
    void shot(std::string_view file_name);     // a screenshot the player took
    void exit(int code);                       // the last line: the transcript is closed after it
    // Writes out the lines gathered so far. The machine calls it whenever the program looks for input
    // or pauses, and at the end, so a reader following the file has every text of a screen before the
    // program waits there.
    void flush();
    void utterance(std::string_view kamenicky);  // an utterance of the speech (--speech)

    // The quoted form of a Kamenický string: UTF-8, with " and \ escaped and control codes as \xNN.
    static std::string quote(std::string_view kamenicky);

private:
    void end_line();
    void close();
    std::FILE* file_ = nullptr;
    std::string buffer_;  // the lines since the last flush
};

}  // namespace platform
