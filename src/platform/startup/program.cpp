#include "platform/startup/program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/language.h"
#include "platform/machine/backend.h"
#include "platform/paths.h"
#include "platform/printing/printer.h"
#include "platform/script/recorder.h"
#include "platform/script/script.h"
#include "platform/speech/dispatcher.h"
#include "platform/speech/narrator.h"
#include "platform/startup/folder_lock.h"
#include "platform/startup/game_folder.h"
#include "platform/startup/options.h"
#include "platform/startup/process.h"
#ifdef __EMSCRIPTEN__
#include "platform/browser/web_backend.h"
#include "platform/browser/web_voice.h"
#else
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/text_backend.h"
#include "platform/window/sdl_backend.h"
#endif

namespace platform {

namespace {

// A printer target naming a file, with a relative name made absolute against the current folder.
std::string printer_target_from_here(const std::string& target) {
    if (target.empty() || target[0] == '|' || target == "lp") return target;
    const bool pdf = target.rfind("pdf:", 0) == 0;
    const std::string path = pdf ? target.substr(4) : target;
    if (path.empty() || is_absolute_path(path)) return target;
    return (pdf ? "pdf:" : "") + absolute_path(path);
}

// A start refused before the game runs, said on standard error and, in a window run, in a window held
// as the fatal report is: started from a menu, nobody reads standard error.
void refuse_start(const std::string& program, const RunOptions& o, [[maybe_unused]] const WindowTitle& title,
                  const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
#ifndef __EMSCRIPTEN__
    if (o.script || o.text) return;
    if (auto window = create_window_backend({title(), o.scale, o.fullscreen})) {
        Machine shown(std::move(window), std::make_unique<Printer>(), Transcript{});
        shown.set_text_mode();
        shown.console().set_colour(7);
        shown.console().write_line(message);
        shown.backend().report(shown, message);
    }
#else
    (void)o;
#endif
}

}  // namespace

int run_program(int argc, char** argv, const std::string& program, const ProgramBody& body,
                const WindowTitle& window_title, bool holds_folder) {
    prepare_process();
    std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parse_command_line(args, program);
    switch (parsed.action) {
    case ParsedCommandLine::Action::help: std::fputs(usage_text(program).c_str(), stdout); return 0;
    case ParsedCommandLine::Action::version: std::printf("%s\n", version_text(program).c_str()); return 0;
    case ParsedCommandLine::Action::error:
        std::fprintf(stderr, "%s: %s\n%s\nTry '%s --help'.\n", program.c_str(), parsed.error.c_str(),
                     usage_line(program).c_str(), program.c_str());
        return 2;
    case ParsedCommandLine::Action::run: break;
    }
    RunOptions o = parsed.options;
    // A script replays the same in every environment: only --lang changes its language.
    set_language(o.lang ? *o.lang : o.script ? std::string(kCzech) : language_from_environment());

    Transcript transcript;
    if (o.transcript && !transcript.open(*o.transcript)) {
        std::fprintf(stderr, "%s: cannot write the transcript %s: %s\n", program.c_str(),
                     o.transcript->c_str(), std::strerror(errno));
        return 2;
    }

    // Handed to the voice, which closes it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> speech_wav(nullptr, &std::fclose);
    if (o.speech_wav && !(speech_wav.reset(open_stream_for_writing(*o.speech_wav)), speech_wav)) {
        std::fprintf(stderr, "%s: cannot write the speech file %s: %s\n", program.c_str(),
                     o.speech_wav->c_str(), std::strerror(errno));
        return 2;
    }

    // The script is read (and checked whole) from the folder the program was started in.
    ParsedScript script;
    if (o.script) {
        script = load_script(*o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), script.error.c_str());
            return 2;
        }
    }
    std::FILE* record = nullptr;  // handed to the recorder, which closes it
    if (o.record && !(record = open_stream_for_writing(*o.record))) {
        std::fprintf(stderr, "%s: cannot write the record %s: %s\n", program.c_str(), o.record->c_str(),
                     std::strerror(errno));
        return 2;
    }
    // The files named on the command line are opened above, from the folder the program was started
    // in; everything the game opens afterwards lies in its own folder.
    if (o.dir) {
        if (o.printer) o.printer = printer_target_from_here(*o.printer);
        if (const std::string why = enter_game_folder(*o.dir); !why.empty()) {
            refuse_start(program, o, window_title, "cannot use the game's folder " + why);
            if (record) std::fclose(record);
            return 2;
        }
    }
    FolderLock lock;
    if (holds_folder) {
        if (!lock.take()) {
            refuse_start(program, o, window_title,
                         "The game is already running in the folder " + current_folder() + ".");
            if (record) std::fclose(record);
            return kFolderBusyExitCode;
        }
        remove_stale_temporaries();  // no running game writes them now
    }

    std::unique_ptr<Backend> backend;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Voice> text_voice;  // --text: the speech printed
    if (o.script) {
        WallClock start;
        parse_clock(o.clock.value_or(kDefaultClock), start);
        backend = std::make_unique<HeadlessBackend>(std::move(script.commands), start, o.adapter);
        printer = std::make_unique<Printer>(o.printer.value_or(""));
    } else {
#ifdef __EMSCRIPTEN__
        // The page always has its canvas and its own title, and records nothing: a record file is
        // closed empty.
        backend = create_web_backend();
        if (record) std::fclose(record);
        record = nullptr;
#else
        if (o.text) {
            TextTerminal terminal = create_text_terminal();
            if (!terminal.backend) {
                std::fprintf(stderr, "%s: --text needs a terminal this build cannot read yet\n",
                             program.c_str());
                if (record) std::fclose(record);
                return 2;
            }
            backend = std::move(terminal.backend);
            text_voice = std::move(terminal.voice);
        } else {
            backend = create_window_backend({window_title(), o.scale, o.fullscreen, o.captions});
        }
        if (!backend) {
            if (record) {
                std::fprintf(stderr, "%s: no window, so nothing is recorded\n", program.c_str());
                std::fclose(record);
                record = nullptr;
            }
            backend = create_terminal_backend();
        }
#endif
        printer = o.printer ? std::make_unique<Printer>(*o.printer) : Printer::window_default();
    }

    Machine machine(std::move(backend), std::move(printer), std::move(transcript));
    // A fatal report's message box may be a child of ours that outlives a killed game: it must not hold
    // the folder.
    machine.on_fatal([&lock] { lock.release(); });
    if (record) {
        auto recorder =
            std::make_unique<Recorder>(record, machine.backend().wall_clock(), o.parameters, machine);
        Recorder& events = *recorder;
        machine.record(std::move(recorder), events);
    }
    if (!o.script) {  // a printer that makes the game wait keeps the window alive
        machine.printer().set_hooks({[&machine](int ms) {
                                         machine.delay(ms);
                                         return !machine.ended();
                                     },
                                     [&machine](std::string_view text) { machine.backend().notice(text); }});
    }
    if (o.captions) machine.enable_captions();
    if (text_voice) {
        // What the console shows is said, so it is printed once, by the speech.
        machine.console().set_echo(false);
        machine.enable_speech(
            std::make_unique<Narrator>(machine.transcript(), std::move(text_voice), o.speech_rate));
    } else if (o.speech) {
        // Heard in a window; headless, the utterances go to the transcript and, if asked, to the WAV.
        std::unique_ptr<Voice> voice;
#ifdef __EMSCRIPTEN__
        voice = create_web_voice();  // the page's live region and its browser's voice
        machine.enable_speech(
            std::make_unique<Narrator>(machine.transcript(), std::move(voice), o.speech_rate));
#else
        const bool live = !o.script;
        const VoiceSettings settings{o.speech_rate,       o.speech_pitch,       o.speech_volume,
                                     o.speech_rate_given, o.speech_pitch_given, o.speech_volume_given};
        // The desktop's speech service speaks only what a window is to hear: the WAV file and the
        // headless runs have the embedded synthesizer, whose speech is the same on every machine.
        if (live && o.speech_engine != SpeechEngine::espeak) {
            // The embedded synthesizer stands in when the service fails, said once on standard error
            // and, by the voice, in speech.
            ServiceFallback fallback{
                [&program, settings] { return Voice::open(true, nullptr, program, settings); },
                [&machine, &program](const std::string& why) {
                    std::fprintf(stderr,
                                 "%s: speech-dispatcher stopped answering: %s; speaking "
                                 "with espeak-ng\n",
                                 program.c_str(), why.c_str());
                    if (!machine.audio_available())
                        std::fprintf(stderr, "%s: speech cannot be heard: no audio output\n",
                                     program.c_str());
                }};
            std::string why;
            if (o.speech_wav) why = "--speech-wav is written by espeak-ng";
            else voice = open_dispatcher_voice(dispatcher_socket(), settings, fallback, why);
            if (!voice && o.speech_engine == SpeechEngine::dispatcher) {
                std::fprintf(stderr, "%s: speech-dispatcher is not used: %s; speaking with espeak-ng\n",
                             program.c_str(), why.c_str());
                // A player who asked for the service hears why it is not the one speaking.
                if (!o.speech_wav) voice = service_missing_voice(std::move(fallback));
            }
        }
        if (!voice && (live || o.speech_wav))
            voice = Voice::open(live, speech_wav.release(), program, settings, o.speech_wav.value_or(""));
        auto narrator = std::make_unique<Narrator>(machine.transcript(), std::move(voice), o.speech_rate);
        // The audio output opens at the first utterance, not at start: nothing is said before the
        // intro key. Without one, the window's line says the game runs without sound and one more that
        // the speech cannot be heard; a voice that only was to be heard is let go.
        if (live && narrator->voice() && narrator->voice()->heard_in_mix()) {
            narrator->open_output_when_heard(
                [&machine, &program, keep = o.speech_wav.has_value(), transcript = o.transcript.has_value()] {
                    if (machine.audio_available()) return true;
                    std::fprintf(stderr, "%s: speech cannot be heard: no audio output%s\n", program.c_str(),
                                 transcript ? "; what is said goes to the transcript" : "");
                    if (keep) return true;
                    machine.backend().set_voice(nullptr);
                    return false;
                });
        }
        machine.enable_speech(std::move(narrator));
#endif
    }
    body(machine, o.parameters);
    machine.exit(0);  // the body returned without ending the program: it ends well
    return machine.exit_code();
}

}  // namespace platform
