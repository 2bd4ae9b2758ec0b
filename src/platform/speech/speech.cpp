#include "platform/speech/speech.h"

#include <cstdio>

#ifdef KORVEL_SPEECH
#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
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

constexpr const char* kVoiceName = "cs";
constexpr int kBufferMs = 100;  // a cut stops the synthesis within this much speech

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
    SynthVoice(bool live, std::FILE* wav, std::string program, const VoiceSettings& settings)
        : live_(live), wav_(wav), program_(std::move(program)), settings_(settings) {
        if (wav_) put_wav_header(wav_, 0, rate_);  // its sizes are written when the file is complete
    }
    ~SynthVoice() override;

    bool start();
    void speak(std::string_view utf8) override;
    void cut() override;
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
    VoiceSettings settings_;  // pitch and volume set at the start
    int synth_rate_wpm_ = 0;  // the rate the synthesizer has (its thread's)
    int rate_ = 22050;
    bool ready_ = false;  // the synthesizer has started (set before any synthesis)
    std::thread thread_;
    // shared between the game, the synthesis thread and the audio callback
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool has_pending_ = false;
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
    // Started through the calls that report rather than print: a missing data folder is told in one
    // line of our own, not in the synthesizer's.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const bool started = espeak_ng_Initialize(&context) == ENS_OK &&
                         espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBufferMs, nullptr) == ENS_OK;
    espeak_ng_ClearErrorContext(&context);
    const int rate = started ? espeak_ng_GetSampleRate() : 0;
    if (rate <= 0 || espeak_SetVoiceByName(kVoiceName) != EE_OK) {
        std::fprintf(stderr,
                     "%s: speech cannot start: no Czech voice data (voice \"%s\" of espeak-ng-data); going "
                     "on silent\n",
                     program_.c_str(), kVoiceName);
        return false;
    }
    {
        std::lock_guard lock(mutex_);  // the audio callback reads the rate
        rate_ = rate;
    }
    ready_ = true;
    espeak_SetSynthCallback(&SynthVoice::synth_callback);
    espeak_SetParameter(espeakPITCH, settings_.pitch, 0);
    espeak_SetParameter(espeakVOLUME, settings_.volume, 0);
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
        espeak_Terminate();
    }
    if (wav_) {
        const bool written =
            std::fseek(wav_, 0, SEEK_SET) == 0 && (put_wav_header(wav_, recorded_, rate_), true);
        if ((std::fclose(wav_) != 0 || !written) && ready_)
            std::fprintf(stderr, "%s: cannot write the speech file\n", program_.c_str());
    }
}

int SynthVoice::synth_callback(short* wav, int n, espeak_EVENT* events) {
    const auto* job = static_cast<const Job*>(events->user_data);
    if (!job || !wav || n <= 0) return 0;
    SynthVoice& v = *job->voice;
    std::lock_guard lock(v.mutex_);
    if (job->generation != v.generation_) return 1;  // cut: stop synthesizing this text
    if (v.live_) v.playing_.insert(v.playing_.end(), wav, wav + n);
    if (v.wav_) {
        for (int i = 0; i < n; ++i) put_le(v.wav_, static_cast<std::uint16_t>(wav[i]), 2);
        v.recorded_ += static_cast<std::uint32_t>(n);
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
        espeak_SetParameter(espeakRATE, wpm, 0);
        synth_rate_wpm_ = wpm;
    }
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &job);
}

void SynthVoice::run() {
    const bool ready = initialise();  // its line, when it fails, is the one the player sees
    for (;;) {
        std::string text;
        std::uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || has_pending_; });
            if (quit_) break;
            text = std::move(pending_);
            has_pending_ = false;
            generation = generation_;
        }
        if (ready) synthesize(text, generation);
        std::lock_guard lock(mutex_);
        if (generation == generation_) flush_ = true;
    }
    if (ready) espeak_Terminate();
}

void SynthVoice::speak(std::string_view utf8) {
    const std::string text = synthesizer_text(utf8);
    if (!live_) {
        synthesize(text, generation_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        restart_stream();
        pending_ = text;
        has_pending_ = true;
    }
    wake_.notify_one();
}

void SynthVoice::cut() {
    std::lock_guard lock(mutex_);
    ++generation_;
    restart_stream();
    has_pending_ = false;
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
}

}  // namespace

std::unique_ptr<Voice> Voice::open(bool live, std::FILE* wav, const std::string& program,
                                   const VoiceSettings& settings) {
    auto voice = std::make_unique<SynthVoice>(live, wav, program, settings);
    if (!voice->start()) return nullptr;
    return voice;
}

#else

std::unique_ptr<Voice> Voice::open(bool, std::FILE* wav, const std::string& program, const VoiceSettings&) {
    if (wav) std::fclose(wav);
    std::fprintf(stderr, "%s: speech cannot start: this build has no synthesizer; going on silent\n",
                 program.c_str());
    return nullptr;
}

#endif

}  // namespace platform
