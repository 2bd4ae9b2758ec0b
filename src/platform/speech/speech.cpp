#include "platform/speech/speech.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/language.h"

#ifdef KORVEL_SPEECH
#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/file_status.h"
#include "platform/program_name.h"
#include "platform/shared_library.h"
#endif

namespace platform {

std::string synthesizer_text(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        out += utf8[i];
        const bool between_digits = utf8[i] == ',' && i > 0 && i + 1 < utf8.size() && utf8[i - 1] >= '0' &&
                                    utf8[i - 1] <= '9' && utf8[i + 1] >= '0' && utf8[i + 1] <= '9';
        if (between_digits) out += ' ';
    }
    return out;
}

#ifdef KORVEL_SPEECH

namespace {

constexpr int kBufferMs = 100;
constexpr std::uint32_t kOpenEndedSamples =
    0x7FFFFFE0;  // the largest whose RIFF size fits  // a cut stops the synthesis within this much speech
constexpr const char* kSynthesizerLibrary = "libespeak-ng.so.1";

// The synthesizer, loaded when the voice starts: a machine without it plays silent instead of not
// starting at all.
struct Synthesizer {
    decltype(&::espeak_ng_InitializePath) initialize_path;
    decltype(&::espeak_ng_Initialize) initialize;
    decltype(&::espeak_ng_InitializeOutput) initialize_output;
    decltype(&::espeak_ng_GetSampleRate) sample_rate;
    decltype(&::espeak_ng_ClearErrorContext) clear_error_context;
    decltype(&::espeak_SetVoiceByName) set_voice_by_name;
    decltype(&::espeak_SetParameter) set_parameter;
    decltype(&::espeak_SetSynthCallback) set_synth_callback;
    decltype(&::espeak_Synth) synth;
    decltype(&::espeak_Terminate) terminate;
};

// Null, with why in `error`, when the library or one of its functions is missing.
const Synthesizer* synthesizer(std::string& error) {
    static SharedLibrary library(kSynthesizerLibrary);
    static const std::optional<Synthesizer> loaded = []() -> std::optional<Synthesizer> {
        Synthesizer s{};
        if (library.bind(s.initialize_path, "espeak_ng_InitializePath") &&
            library.bind(s.initialize, "espeak_ng_Initialize") &&
            library.bind(s.initialize_output, "espeak_ng_InitializeOutput") &&
            library.bind(s.sample_rate, "espeak_ng_GetSampleRate") &&
            library.bind(s.clear_error_context, "espeak_ng_ClearErrorContext") &&
            library.bind(s.set_voice_by_name, "espeak_SetVoiceByName") &&
            library.bind(s.set_parameter, "espeak_SetParameter") &&
            library.bind(s.set_synth_callback, "espeak_SetSynthCallback") &&
            library.bind(s.synth, "espeak_Synth") && library.bind(s.terminate, "espeak_Terminate"))
            return s;
        return std::nullopt;
    }();
    error = library.error();
    return loaded ? &*loaded : nullptr;
}

void put_le(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

// The header of a mono 16-bit PCM file holding `samples` samples.
void put_wav_header(std::FILE* f, std::uint32_t samples, int rate) {
    const std::uint32_t data = samples * 2;
    std::fputs("RIFF", f);
    put_le(f, 36 + data, 4);
    std::fputs("WAVEfmt ", f);
    put_le(f, 16, 4);
    put_le(f, 1, 2);  // PCM
    put_le(f, 1, 2);  // mono
    put_le(f, static_cast<std::uint32_t>(rate), 4);
    put_le(f, static_cast<std::uint32_t>(rate) * 2, 4);
    put_le(f, 2, 2);
    put_le(f, 16, 2);
    std::fputs("data", f);
    put_le(f, data, 4);
}

class SynthVoice final : public Voice {
public:
    SynthVoice(bool live, std::FILE* wav, std::string program, const VoiceSettings& settings,
               std::string wav_name)
        : live_(live),
          wav_(wav),
          program_(std::move(program)),
          wav_name_(std::move(wav_name)),
          settings_(settings) {
        // Open-ended sizes, as a stream has them; a file gets its own when it is complete.
        if (wav_) put_wav_header(wav_, kOpenEndedSamples, rate_);
        if (wav_) wav_written();
    }
    ~SynthVoice() override;

    bool start();
    void speak(std::string_view utf8) override;
    void speak_after(std::string_view utf8) override;
    void cut() override;
    void finish(int max_ms) override;
    void set_rate(int wpm) override;
    void mix(std::int16_t* out, int n, int rate) override;

private:
    struct Job {
        SynthVoice* voice;
        std::uint64_t generation;
    };
    static int synth_callback(short* wav, int n, espeak_EVENT* events);
    bool initialise();  // on the thread that synthesizes
    void synthesize(const std::string& text, std::uint64_t generation);
    void run();

    const bool live_;
    std::FILE* const wav_;
    const std::string program_;
    const std::string wav_name_;
    bool wav_failed_ = false;  // a write failed: told, and nothing more is written
    // After a write: false, once told, when the file took it not.
    bool wav_written();
    const Synthesizer* synth_ = nullptr;
    VoiceSettings settings_;  // pitch and volume set at the start
    int synth_rate_wpm_ = 0;  // the rate the synthesizer has (its thread's)
    int rate_ = 22050;
    bool ready_ = false;  // the synthesizer has started (set before any synthesis)
    std::thread thread_;
    // shared between the game, the synthesis thread and the audio callback
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable heard_;  // the audio callback has given out all there was
    bool synthesizing_ = false;
    std::deque<std::string> pending_;  // to be said in turn
    bool quit_ = false;
    std::uint64_t generation_ = 0;       // every speak and cut starts a new one; older synthesis stops
    std::vector<std::int16_t> playing_;  // made and not yet handed to the resampler
    bool flush_ = false;                 // a text is made whole: the resampler gives out its last samples
    // The synthesizer's rate to the output's, with SDL's filtering converter (repeating samples would
    // mirror the voice into a hiss above the synthesizer's band).
    SDL_AudioStream* stream_ = nullptr;
    int stream_rate_ = 0;
    std::vector<std::int16_t> converted_;
    void restart_stream();
    std::uint32_t recorded_ = 0;  // samples written to the WAV file
};

bool SynthVoice::initialise() {
    std::string error;
    synth_ = synthesizer(error);
    if (!synth_) {
        std::fprintf(stderr, "%s: speech cannot start: %s (Debian package libespeak-ng1); going on silent\n",
                     program_.c_str(), error.c_str());
        return false;
    }
    // Started through the calls that report rather than print: missing voice data is told in one line
    // of our own, not in the synthesizer's.
    // Voice data beside the program (as the Windows zip and installer lay it out) comes first.
    const std::string beside = program_folder();
    const bool data_beside =
        !beside.empty() && file_status(beside + "espeak-ng-data").kind == FileKind::directory;
    synth_->initialize_path(data_beside ? beside.c_str() : nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const bool started = synth_->initialize(&context) == ENS_OK &&
                         synth_->initialize_output(ENOUTPUT_MODE_SYNCHRONOUS, kBufferMs, nullptr) == ENS_OK;
    synth_->clear_error_context(&context);
    const int rate = started ? synth_->sample_rate() : 0;
    const std::string voice(speech_voice());  // the voice of the chosen language
    if (rate <= 0 || synth_->set_voice_by_name(voice.c_str()) != EE_OK) {
        std::fprintf(stderr,
                     "%s: speech cannot start: no voice data for \"%s\" (espeak-ng-data); going on silent\n",
                     program_.c_str(), voice.c_str());
        return false;
    }
    {
        std::lock_guard lock(mutex_);  // the audio callback reads the rate
        rate_ = rate;
    }
    ready_ = true;
    synth_->set_synth_callback(&SynthVoice::synth_callback);
    synth_->set_parameter(espeakPITCH, settings_.pitch, 0);
    synth_->set_parameter(espeakVOLUME, settings_.volume, 0);
    return true;
}

bool SynthVoice::start() {
    if (!live_) return initialise();
    thread_ = std::thread([this] { run(); });
    return true;
}

SynthVoice::~SynthVoice() {
    if (stream_) SDL_FreeAudioStream(stream_);  // the audio callback has let go of the voice
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            ++generation_;
        }
        wake_.notify_all();
        thread_.join();
    } else if (ready_) {
        synth_->terminate();
    }
    if (wav_) {
        // A file gets its sizes; a pipe keeps the open-ended ones it was sent.
        if (!wav_failed_ && std::fflush(wav_) == 0 && std::fseek(wav_, 0, SEEK_SET) == 0)
            put_wav_header(wav_, recorded_, rate_);
        if (!wav_failed_) wav_written();
        const int why = errno;
        if (std::fclose(wav_) != 0 && !wav_failed_)
            std::fprintf(stderr, "%s: cannot write the speech file %s: %s\n", program_.c_str(),
                         wav_name_.c_str(), std::strerror(why ? why : errno));
    }
}

bool SynthVoice::wav_written() {
    if (wav_failed_) return false;
    if (!std::ferror(wav_) && std::fflush(wav_) == 0) return true;
    wav_failed_ = true;
    std::fprintf(stderr, "%s: cannot write the speech file %s: %s\n", program_.c_str(), wav_name_.c_str(),
                 std::strerror(errno));
    return false;
}

int SynthVoice::synth_callback(short* wav, int n, espeak_EVENT* events) {
    const auto* job = static_cast<const Job*>(events->user_data);
    if (!job || !wav || n <= 0) return 0;
    SynthVoice& v = *job->voice;
    std::lock_guard lock(v.mutex_);
    if (job->generation != v.generation_) return 1;  // cut: stop synthesizing this text
    if (v.live_) v.playing_.insert(v.playing_.end(), wav, wav + n);
    if (v.wav_ && !v.wav_failed_) {
        for (int i = 0; i < n; ++i) put_le(v.wav_, static_cast<std::uint16_t>(wav[i]), 2);
        v.recorded_ += static_cast<std::uint32_t>(n);
        v.wav_written();
    }
    return 0;
}

void SynthVoice::synthesize(const std::string& text, std::uint64_t generation) {
    Job job{this, generation};
    int wpm = 0;
    {
        std::lock_guard lock(mutex_);
        wpm = settings_.rate;
    }
    if (wpm != synth_rate_wpm_) {
        synth_->set_parameter(espeakRATE, wpm, 0);
        synth_rate_wpm_ = wpm;
    }
    synth_->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &job);
}

void SynthVoice::run() {
    const bool ready = initialise();  // its line, when it fails, is the one the player sees
    for (;;) {
        std::string text;
        std::uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !pending_.empty(); });
            if (quit_) break;
            text = std::move(pending_.front());
            pending_.pop_front();
            generation = generation_;
            synthesizing_ = true;
        }
        if (ready) synthesize(text, generation);
        std::lock_guard lock(mutex_);
        synthesizing_ = false;
        if (generation == generation_) flush_ = true;
    }
    if (ready) synth_->terminate();
}

void SynthVoice::speak(std::string_view utf8) {
    const std::string text = synthesizer_text(utf8);
    if (!live_) {
        if (ready_) synthesize(text, generation_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        restart_stream();
        pending_.assign(1, text);
    }
    wake_.notify_one();
}

void SynthVoice::speak_after(std::string_view utf8) {
    const std::string text = synthesizer_text(utf8);
    if (!live_) {
        if (ready_) synthesize(text, generation_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(text);
    }
    wake_.notify_one();
}

void SynthVoice::cut() {
    std::lock_guard lock(mutex_);
    ++generation_;
    restart_stream();
    pending_.clear();
}

void SynthVoice::finish(int max_ms) {
    if (!live_) return;
    std::unique_lock lock(mutex_);
    heard_.wait_for(lock, std::chrono::milliseconds(max_ms), [this] {
        return pending_.empty() && !synthesizing_ && playing_.empty() && !flush_ &&
               (!stream_ || SDL_AudioStreamAvailable(stream_) == 0);
    });
}

void SynthVoice::set_rate(int wpm) {
    std::lock_guard lock(mutex_);
    settings_.rate = wpm;
}

void SynthVoice::restart_stream() {
    playing_.clear();
    flush_ = false;
    if (stream_) SDL_AudioStreamClear(stream_);
}

void SynthVoice::mix(std::int16_t* out, int n, int rate) {
    std::lock_guard lock(mutex_);
    if (rate <= 0 || n <= 0) return;
    if (!stream_ || stream_rate_ != rate) {
        if (stream_) SDL_FreeAudioStream(stream_);
        stream_ = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate_, AUDIO_S16SYS, 1, rate);
        stream_rate_ = rate;
        if (!stream_) return;
    }
    if (!playing_.empty()) {
        SDL_AudioStreamPut(stream_, playing_.data(),
                           static_cast<int>(playing_.size() * sizeof(std::int16_t)));
        playing_.clear();
    }
    if (flush_) {
        SDL_AudioStreamFlush(stream_);
        flush_ = false;
    }
    converted_.resize(static_cast<std::size_t>(n));  // the callback's size: allocated once
    const int got =
        SDL_AudioStreamGet(stream_, converted_.data(), n * static_cast<int>(sizeof(std::int16_t)));
    for (int i = 0; i < got / static_cast<int>(sizeof(std::int16_t)); ++i)
        out[i] = static_cast<std::int16_t>(
            std::clamp(out[i] + converted_[static_cast<std::size_t>(i)], -32768, 32767));
    if (got == 0 && pending_.empty() && !synthesizing_) heard_.notify_all();
}

}  // namespace

std::unique_ptr<Voice> Voice::open(bool live, std::FILE* wav, const std::string& program,
                                   const VoiceSettings& settings, const std::string& wav_name) {
    auto voice = std::make_unique<SynthVoice>(live, wav, program, settings, wav_name);
    if (!voice->start()) return nullptr;
    return voice;
}

#else

std::unique_ptr<Voice> Voice::open(bool, std::FILE* wav, const std::string& program, const VoiceSettings&,
                                   const std::string&) {
    if (wav) std::fclose(wav);
    std::fprintf(stderr, "%s: speech cannot start: this build has no synthesizer; going on silent\n",
                 program.c_str());
    return nullptr;
}

#endif

}  // namespace platform
