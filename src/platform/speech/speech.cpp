#include "platform/speech/speech.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/language.h"

#ifdef KORVEL_SPEECH
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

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

constexpr int kBufferMs = 100;  // a cut stops the synthesis within this much speech
constexpr const char* kSynthesizerLibrary = "libespeak-ng.so.1";

// The synthesizer, loaded when the voice starts: a machine without it plays silent instead of not
// starting at all.
struct Synthesizer {
    decltype(&::espeak_Initialize) initialize;
    decltype(&::espeak_SetVoiceByName) set_voice_by_name;
    decltype(&::espeak_SetSynthCallback) set_synth_callback;
    decltype(&::espeak_Synth) synth;
    decltype(&::espeak_Terminate) terminate;
};

// Null, with why in `error`, when the library or one of its functions is missing.
const Synthesizer* synthesizer(std::string& error) {
    static SharedLibrary library(kSynthesizerLibrary);
    static const std::optional<Synthesizer> loaded = []() -> std::optional<Synthesizer> {
        Synthesizer s{};
        if (library.bind(s.initialize, "espeak_Initialize") &&
            library.bind(s.set_voice_by_name, "espeak_SetVoiceByName") &&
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

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
    std::FILE* f = open_stream_for_writing(path);
    if (!f) return false;
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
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
    for (std::int16_t s : samples) put_le(f, static_cast<std::uint16_t>(s), 2);
    return std::fclose(f) == 0;
}

class SynthVoice final : public Voice {
public:
    SynthVoice(bool live, std::optional<std::string> wav, std::string program)
        : live_(live), wav_(std::move(wav)), program_(std::move(program)) {}
    ~SynthVoice() override;

    bool start();
    void speak(std::string_view utf8) override;
    void cut() override;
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
    const std::optional<std::string> wav_;
    const std::string program_;
    const Synthesizer* synth_ = nullptr;
    int rate_ = 22050;
    bool ready_ = false;  // the synthesizer has started (set before any synthesis)
    std::thread thread_;
    // shared between the game, the synthesis thread and the audio callback
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool has_pending_ = false;
    bool quit_ = false;
    std::uint64_t generation_ = 0;  // every speak and cut starts a new one; older synthesis stops
    std::vector<std::int16_t> playing_;
    double position_ = 0;
    std::vector<std::int16_t> recorded_;
};

bool SynthVoice::initialise() {
    std::string error;
    synth_ = synthesizer(error);
    if (!synth_) {
        std::fprintf(stderr, "%s: speech cannot start: %s (Debian package libespeak-ng1); going on silent\n",
                     program_.c_str(), error.c_str());
        return false;
    }
    const int rate =
        synth_->initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    const std::string voice(speech_voice());  // the voice of the chosen language
    if (rate <= 0 || synth_->set_voice_by_name(voice.c_str()) != EE_OK) {
        std::fprintf(stderr, "%s: speech cannot start: no voice \"%s\" in the speech data; going on silent\n",
                     program_.c_str(), voice.c_str());
        return false;
    }
    {
        std::lock_guard lock(mutex_);  // the audio callback reads the rate
        rate_ = rate;
    }
    ready_ = true;
    synth_->set_synth_callback(&SynthVoice::synth_callback);
    return true;
}

bool SynthVoice::start() {
    if (!live_) return initialise();
    thread_ = std::thread([this] { run(); });
    return true;
}

SynthVoice::~SynthVoice() {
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
    errno = 0;
    if (ready_ && wav_ && !write_wav(*wav_, recorded_, rate_))
        std::fprintf(stderr, "%s: cannot write the speech to %s: %s\n", program_.c_str(), wav_->c_str(),
                     std::strerror(errno ? errno : EIO));
}

int SynthVoice::synth_callback(short* wav, int n, espeak_EVENT* events) {
    const auto* job = static_cast<const Job*>(events->user_data);
    if (!job || !wav || n <= 0) return 0;
    SynthVoice& v = *job->voice;
    std::lock_guard lock(v.mutex_);
    if (job->generation != v.generation_) return 1;  // cut: stop synthesizing this text
    if (v.live_) v.playing_.insert(v.playing_.end(), wav, wav + n);
    if (v.wav_) v.recorded_.insert(v.recorded_.end(), wav, wav + n);
    return 0;
}

void SynthVoice::synthesize(const std::string& text, std::uint64_t generation) {
    Job job{this, generation};
    synth_->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &job);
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
        playing_.clear();
        position_ = 0;
        pending_ = text;
        has_pending_ = true;
    }
    wake_.notify_one();
}

void SynthVoice::cut() {
    std::lock_guard lock(mutex_);
    ++generation_;
    playing_.clear();
    position_ = 0;
    has_pending_ = false;
}

void SynthVoice::mix(std::int16_t* out, int n, int rate) {
    std::lock_guard lock(mutex_);
    if (playing_.empty() || rate <= 0) return;
    const double step = static_cast<double>(rate_) / rate;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(position_);
        if (k >= playing_.size()) break;
        out[i] = static_cast<std::int16_t>(std::clamp(out[i] + playing_[k], -32768, 32767));
        position_ += step;
    }
    if (static_cast<std::size_t>(position_) >= playing_.size()) {  // all heard; what comes next starts anew
        playing_.clear();
        position_ = 0;
    }
}

}  // namespace

std::unique_ptr<Voice> Voice::open(bool live, std::optional<std::string> wav_file,
                                   const std::string& program) {
    auto voice = std::make_unique<SynthVoice>(live, std::move(wav_file), program);
    if (!voice->start()) return nullptr;
    return voice;
}

#else

std::unique_ptr<Voice> Voice::open(bool, std::optional<std::string>, const std::string& program) {
    std::fprintf(stderr, "%s: speech cannot start: this build has no synthesizer; going on silent\n",
                 program.c_str());
    return nullptr;
}

#endif

}  // namespace platform
