#include "platform/speech/dispatcher.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/speech/ssip.h"

namespace platform {

using namespace literals;

// An address of another kind gives an empty path and does not fall back to XDG_RUNTIME_DIR;
// unix_socket:/tmp/s gives /tmp/s.
std::string dispatcher_socket() {
    constexpr std::string_view kUnix = "unix_socket:";
    if (const char* address = std::getenv("SPEECHD_ADDRESS"); address && *address) {
        const std::string_view a(address);
        return a.substr(0, kUnix.size()) == kUnix ? std::string(a.substr(kUnix.size())) : std::string();
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    return std::string(runtime) + "/speech-dispatcher/speechd.sock";
}

namespace {

constexpr const char* kClientName = "SET SELF CLIENT_NAME \"korvel:korvel:main\"";

}  // namespace

bool dispatcher_answers(const std::string& path, int timeout_ms) {
    std::string why;
    const auto connection = SsipConnection::open(path, std::chrono::milliseconds(timeout_ms), why);
    SsipReply reply;
    // Its answer is all the start waits for: the connection is simply closed again.
    return connection && connection->command(kClientName, reply, why);
}

namespace {

constexpr int kProbeMs = 300;
// Long enough for a busy service, short enough that a stalled one is given up while the player waits.
constexpr std::chrono::milliseconds kAnswerTime{2000};
constexpr std::chrono::milliseconds kWatch{250};

// Our scales onto the service's −100..100, the default in the middle, and back.
int service_rate(int wpm) {
    const int d = VoiceSettings{}.rate;
    return wpm < d ? (wpm - d) * 100 / (d - VoiceSettings::kMinRate)
                   : (wpm - d) * 100 / (VoiceSettings::kMaxRate - d);
}
int words_a_minute(int service) {
    const int d = VoiceSettings{}.rate;
    const int s = std::clamp(service, -100, 100);
    return s < 0 ? d + s * (d - VoiceSettings::kMinRate) / 100 : d + s * (VoiceSettings::kMaxRate - d) / 100;
}
int service_pitch(int pitch) { return std::clamp((pitch - 50) * 2, -100, 100); }
int service_volume(int volume) { return volume * 2 - 100; }

// What the game asks of the service, shared with the thread that tells it. The thread may outlive the
// voice (a service that stalls is not waited for at the end), so the two share this.
struct Link {
    std::mutex mutex;
    std::condition_variable wake;
    std::string pending;
    bool has_pending = false, cut = false, quit = false;
    std::optional<int> rate;
    std::string why;                    // why the service failed
    std::atomic<bool> failed = false;   // the thread has given the service up
    std::atomic<int> service_wpm = -1;  // the service's own rate, when it told it
};

// Tells the service, until it fails or the voice goes.
class Teller {
public:
    Teller(Link& link, std::string socket, VoiceSettings settings)
        : link_(link), socket_(std::move(socket)), settings_(settings) {}

    void run() {
        std::string why;
        if (!open(why)) return fail(why);
        for (;;) {
            std::string text;
            bool say = false, cut = false, quit = false;
            std::optional<int> rate;
            {
                std::unique_lock lock(link_.mutex);
                // While nothing is asked, a service that went away (or talks out of turn) is noticed.
                while (!link_.wake.wait_for(lock, kWatch, [this] {
                    return link_.quit || link_.has_pending || link_.cut || link_.rate;
                }))
                    if (!connection_->quiet(why)) {
                        lock.unlock();
                        return fail(why);
                    }
                quit = link_.quit;
                say = std::exchange(link_.has_pending, false);
                cut = std::exchange(link_.cut, false);
                rate = std::exchange(link_.rate, std::nullopt);
                text = std::move(link_.pending);
            }
            SsipReply reply;
            if (quit) {
                if (connection_->command("CANCEL SELF", reply, why))
                    (void)connection_->command("QUIT", reply, why);
                return;
            }
            if (cut && !connection_->command("CANCEL SELF", reply, why)) return fail(why);
            if (rate &&
                !connection_->command("SET SELF RATE " + std::to_string(service_rate(*rate)), reply, why))
                return fail(why);
            if (say && !tell(text, why)) return fail(why);
        }
    }

private:
    bool open(std::string& why) {
        connection_ = SsipConnection::open(socket_, kAnswerTime, why);
        if (!connection_) return false;
        SsipReply reply;
        if (!connection_->command(kClientName, reply, why) ||
            !connection_->command("SET SELF LANGUAGE " + std::string(language()), reply, why) ||
            // Messages, not texts: of texts waiting, the service speaks only the newest, and a screen's
            // sentences would be lost but its last.
            !connection_->command("SET SELF PRIORITY MESSAGE", reply, why))
            return false;
        if (settings_.rate_given) {
            if (!connection_->command("SET SELF RATE " + std::to_string(service_rate(settings_.rate)), reply,
                                      why))
                return false;
        } else {
            // The player's own rate, from which the speech's pace keys step.
            if (!connection_->command("GET RATE", reply, why)) return false;
            if (!reply.data.empty()) {
                char* end = nullptr;
                const long r = std::strtol(reply.data.front().c_str(), &end, 10);
                if (end && *end == '\0' && end != reply.data.front().c_str())
                    link_.service_wpm = words_a_minute(static_cast<int>(std::clamp(r, -100L, 100L)));
            }
        }
        return (!settings_.pitch_given ||
                connection_->command("SET SELF PITCH " + std::to_string(service_pitch(settings_.pitch)),
                                     reply, why)) &&
               (!settings_.volume_given ||
                connection_->command("SET SELF VOLUME " + std::to_string(service_volume(settings_.volume)),
                                     reply, why));
    }

    // Sentence by sentence, so that the first is heard while the rest are still on their way; a newer
    // request stops the rest.
    bool tell(const std::string& text, std::string& why) {
        for (const std::string& piece : ssip_sentences(text)) {
            {
                std::lock_guard lock(link_.mutex);
                if (link_.has_pending || link_.cut || link_.quit) return true;
            }
            if (!connection_->speak(piece, why)) return false;
        }
        return true;
    }

    void fail(const std::string& why) {
        connection_.reset();
        std::lock_guard lock(link_.mutex);
        link_.why = why;
        link_.failed = true;
    }

    Link& link_;
    const std::string socket_;
    const VoiceSettings settings_;
    std::unique_ptr<SsipConnection> connection_;
};

// The service's voice while it answers, the fallback's once it has failed.
class ServiceVoice final : public Voice {
public:
    ServiceVoice(std::shared_ptr<Link> link, ServiceFallback fallback, std::unique_ptr<Voice> fallen)
        : link_(std::move(link)), fallback_(std::move(fallback)), fallen_(std::move(fallen)) {
        mixed_ = fallen_.get();
        if (fallen_) note_ = tr("Hlasová služba neběží, mluví vestavěný hlas. "_k);
    }
    ~ServiceVoice() override {
        if (!link_) return;
        {
            std::lock_guard lock(link_->mutex);
            link_->quit = true;
        }
        link_->wake.notify_one();
    }

    void speak(std::string_view utf8) override {
        if (Voice* v = current()) {
            v->speak(kamenicky_to_utf8(std::exchange(note_, {})) + std::string(utf8));
            return;
        }
        last_ = utf8;
        {
            std::lock_guard lock(link_->mutex);
            link_->pending = synthesizer_text(utf8);
            link_->has_pending = link_->cut = true;
        }
        link_->wake.notify_one();
    }
    void speak_after(std::string_view utf8) override {
        if (Voice* v = current()) {
            v->speak_after(kamenicky_to_utf8(std::exchange(note_, {})) + std::string(utf8));
            return;
        }
        last_ = utf8;
        {
            std::lock_guard lock(link_->mutex);
            // The service queues what it is given; texts not yet handed to it go as one.
            if (link_->has_pending) link_->pending += ' ';
            else link_->pending.clear();
            link_->pending += synthesizer_text(utf8);
            link_->has_pending = true;
        }
        link_->wake.notify_one();
    }
    void finish(int max_ms) override {
        if (Voice* v = current()) v->finish(max_ms);  // the service itself is not waited for
    }
    void cut() override {
        if (Voice* v = current()) return v->cut();
        {
            std::lock_guard lock(link_->mutex);
            link_->has_pending = false;
            link_->cut = true;
        }
        link_->wake.notify_one();
    }
    void set_rate(int wpm) override {
        rate_ = wpm;
        if (Voice* v = current()) return v->set_rate(wpm);
        {
            std::lock_guard lock(link_->mutex);
            link_->rate = wpm;
        }
        link_->wake.notify_one();
    }
    std::optional<int> rate() const override {
        if (rate_) return rate_;
        const int service = link_ ? link_->service_wpm.load() : -1;
        return service > 0 ? std::optional<int>(service) : std::nullopt;
    }
    void keep_up() override {
        if (fallen_ || !link_->failed) return;
        // Said again after the note: the service may have left it unsaid.
        current()->speak(kamenicky_to_utf8(std::exchange(note_, {})) + last_);
    }
    void mix(std::int16_t* out, int n, int rate) override {
        if (Voice* v = mixed_.load(std::memory_order_acquire)) v->mix(out, n, rate);
    }
    bool heard_in_mix() const override { return fallen_ != nullptr; }

private:
    // The fallback once the service has failed (told once), else null.
    Voice* current() {
        if (fallen_ || !link_->failed) return fallen_.get();
        std::string why;
        {
            std::lock_guard lock(link_->mutex);
            why = link_->why;
        }
        fallen_ = fallback_.open ? fallback_.open() : nullptr;
        if (!fallen_) fallen_ = std::make_unique<SilentVoice>();
        if (const std::optional<int> r = rate()) fallen_->set_rate(*r);
        mixed_.store(fallen_.get(), std::memory_order_release);
        note_ = tr("Hlasová služba přestala odpovídat, mluví vestavěný hlas. "_k);
        if (fallback_.tell) fallback_.tell(why);
        return fallen_.get();
    }

    // Where not even the fallback can speak.
    struct SilentVoice final : Voice {
        void speak(std::string_view) override {}
        void cut() override {}
        void set_rate(int) override {}
        void mix(std::int16_t*, int, int) override {}
    };

    std::shared_ptr<Link> link_;  // null: the service never answered
    ServiceFallback fallback_;
    std::unique_ptr<Voice> fallen_;
    std::atomic<Voice*> mixed_ = nullptr;  // read by the audio callback
    std::string note_;                     // said before the next utterance (Kamenický)
    std::string last_;                     // the last utterance given to the service
    std::optional<int> rate_;              // set by the player's pace keys
};

}  // namespace

std::unique_ptr<Voice> open_dispatcher_voice(const std::string& socket, const VoiceSettings& settings,
                                             ServiceFallback fallback, std::string& error) {
    if (!dispatcher_answers(socket, kProbeMs)) {
        error = "it is not running";
        return nullptr;
    }
    auto link = std::make_shared<Link>();
    std::thread([link, socket, settings] { Teller(*link, socket, settings).run(); }).detach();
    return std::make_unique<ServiceVoice>(std::move(link), std::move(fallback), nullptr);
}

std::unique_ptr<Voice> service_missing_voice(ServiceFallback fallback) {
    std::unique_ptr<Voice> voice = fallback.open ? fallback.open() : nullptr;
    if (!voice) return nullptr;
    return std::make_unique<ServiceVoice>(nullptr, std::move(fallback), std::move(voice));
}

}  // namespace platform
