// The voice: Czech speech from the embedded synthesizer. In a window it is made on a thread of its own
// and mixed into the audio output as it comes; in a headless run it is made at once. Either way it can
// be written to a WAV file as it is made.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The voice's pace, pitch and loudness (--speech-rate, --speech-pitch, --speech-volume).
struct VoiceSettings {
    static constexpr int kMinRate = 80, kMaxRate = 450, kRateStep = 25;
    int rate = 175;    // words a minute
    int pitch = 50;    // 0..99
    int volume = 100;  // 0..100 per cent
    // Given on the command line: a voice with settings of its own (the desktop's) keeps those otherwise.
    bool rate_given = false, pitch_given = false, volume_given = false;
};

// Who speaks (--speech=auto|dispatcher|espeak): auto is the desktop's speech service when it answers
// and a window is to hear it, else the embedded synthesizer.
enum class SpeechEngine { automatic, dispatcher, espeak };

class Voice {
public:
    // live: synthesis off the caller's thread, heard through mix(); otherwise synchronous, only for the
    // WAV file, opened for writing by the caller and closed by the voice (may be null). Returns null,
    // after one line on standard error, when speech cannot start.
    // A write to the WAV file that fails (a full disk, a file size limit) is told once on standard error,
    // naming `wav_name`, and nothing more is written to it.
    static std::unique_ptr<Voice> open(bool live, std::FILE* wav, const std::string& program,
                                       const VoiceSettings& settings = {}, const std::string& wav_name = {});
    virtual ~Voice() = default;

    // Says a text (UTF-8), cutting off what is being said.
    virtual void speak(std::string_view utf8) = 0;
    // Says a text after what is being said, cutting nothing (a voice that cannot queue cuts).
    virtual void speak_after(std::string_view utf8) { speak(utf8); }
    // Stops what is being said.
    virtual void cut() = 0;
    // Waits, at most max_ms, until what it was given is heard (the program's last words).
    virtual void finish(int /*max_ms*/) {}
    // The pace of what is said from now on, in words a minute.
    virtual void set_rate(int wpm) = 0;
    // Adds what is to be heard next to n samples at `rate` Hz (called from the audio callback).
    virtual void mix(std::int16_t* out, int n, int rate) = 0;
    // False for a voice that plays itself and needs no audio output of ours.
    virtual bool heard_in_mix() const { return true; }
    // True for a voice that prints: it is given a text's line breaks as new lines.
    virtual bool prints_lines() const { return false; }
    // Called at each of the program's looks: a voice that depends on another process notices here that
    // it went away.
    virtual void keep_up() {}
    // The pace it speaks at, where it has one of its own (the desktop's service): the pace keys step
    // from there.
    virtual std::optional<int> rate() const { return std::nullopt; }
};

// The text as the synthesizer is given it: a comma between digits (a position, 16,5,1) is read as a
// pause, not as a decimal comma.
std::string synthesizer_text(std::string_view utf8);

}  // namespace platform
