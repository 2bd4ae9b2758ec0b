// The long options both programs take (window, printer, transcript, headless script run, speech),
// parsed out of the command line before the DOS-style parameters the game looks at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/speech/speech.h"

namespace platform {

struct RunOptions {
    std::optional<int> scale;
    bool fullscreen = false;
    bool text = false;      // --text: play in the terminal as lines
    bool captions = false;  // --captions: the sounds shown as captions
    std::optional<std::string> printer;
    std::optional<std::string> transcript;
    std::optional<std::string> script;
    std::optional<std::string> dir;     // the game's folder; "xdg" for the player's data folder
    std::optional<std::string> record;  // window runs: the player's input written as a script
    std::optional<std::string> clock;   // YYYY-MM-DDTHH:MM:SS[.cc]
    Adapter adapter = Adapter::vga;
    bool speech = false;                                   // --speech, or --speech-wav
    SpeechEngine speech_engine = SpeechEngine::automatic;  // --speech=auto|dispatcher|espeak
    std::optional<std::string> speech_wav;                 // the speech of the whole run, as a WAV file
    std::optional<std::string> lang;                       // --lang: "cs" or a catalogue's code
    int speech_rate = 175;                                 // --speech-rate, words a minute
    int speech_pitch = 50;                                 // --speech-pitch, 0..99
    int speech_volume = 100;                               // --speech-volume, 0..100
    bool speech_rate_given = false, speech_pitch_given = false, speech_volume_given = false;
    std::vector<std::string> parameters;  // what is left for the program, in order
};

struct ParsedCommandLine {
    enum class Action { run, help, version, error } action = Action::run;
    RunOptions options;
    std::string error;  // one line, for Action::error
};

// `program` is "korvel" or "citymap": the viewer takes no game options (--dir, --record).
ParsedCommandLine parse_command_line(const std::vector<std::string>& args,
                                     const std::string& program = "korvel");
std::string usage_text(const std::string& program);
// The usage's first line alone, as a wrong command line is answered.
std::string usage_line(const std::string& program);
std::string version_text(const std::string& program);

// Parses a --clock value into a date and time (weekday computed); false when malformed.
struct WallClock;
bool parse_clock(const std::string& text, WallClock& out);

}  // namespace platform
