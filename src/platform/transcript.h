// The transcript: one line per event the game shows or sounds (mode changes, texts in graphics mode,
// sound cues, speaker tones, screenshots, the exit), written as the program runs, for screen readers and tests.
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
    void text(int x, int y, int font, int size, int colour, int h, int v, std::string_view kam);
    void cue(std::string_view file_name);
    void tone(int frequency, long ms);
    void shot(std::string_view file_name);  // a screenshot the player took
    void exit(int code);

    // The quoted form of a Kamenický string: UTF-8, with " and \ escaped and control codes as \xNN.
    static std::string quote(std::string_view kam);

private:
    void line(const std::string& s);
    std::FILE* file_ = nullptr;
};

}  // namespace platform
