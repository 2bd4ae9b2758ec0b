/*
 * Finds a running speech service by its unix socket, talks to it through a library loaded at run
 * time, and wraps the connection as a Voice. Opening goes in stages: the socket must answer a
 * greeting, the library must bind, and the connection must open, each failure leaving its own text
 * in the error. From then on a detached thread owns the connection, and the game's calls only
 * leave requests in a shared Link under its mutex. Without KORVEL_DISPATCHER the socket probe
 * remains, but opening a voice fails.
 */
#include "platform/speech/dispatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef KORVEL_DISPATCHER
#include <libspeechd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/language.h"
#include "platform/shared_library.h"
#endif

namespace platform {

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

// Waits for `events` on fd until the deadline; false on a timeout or an error.
bool wait_for(int fd, short events, int timeout_ms) {
    pollfd p{fd, events, 0};
    int r = 0;
    do r = ::poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    // POLLHUP alone is no refusal: a peer that replied and then closed can still have its reply
    // read.
    return r == 1 && (p.revents & events) != 0 && (p.revents & (POLLERR | POLLNVAL)) == 0;
}

}  // namespace

bool dispatcher_answers(const std::string& path, int timeout_ms) {
    sockaddr_un address{};
    // The path must leave room in sun_path for its ending zero, which the memcpy takes along; an
    // empty one means no service was named.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking, so that waiting happens in wait_for, under a timeout, and not inside connect
    // or recv.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool answered = false;
    const int c = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (c == 0 || ((errno == EINPROGRESS || errno == EAGAIN) && wait_for(fd, POLLOUT, timeout_ms))) {
        // A service that is alive answers a command with a numbered reply line.
        constexpr std::string_view kHello = "SET SELF CLIENT_NAME \"korvel:probe:main\"\r\n";
        char reply[64];
        // MSG_NOSIGNAL turns a peer that has gone into an error return; SIGPIPE would end the
        // process by default. A greeting sent only in part counts as no answer.
        if (::send(fd, kHello.data(), kHello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kHello.size()) &&
            wait_for(fd, POLLIN, timeout_ms)) {
            const ssize_t n = ::recv(fd, reply, sizeof(reply), 0);
            // A reply starting with 208 passes; an end of stream (0) or an error (-1) fails the
            // length test before reply is looked at.
            answered = n >= 3 && reply[0] >= '1' && reply[0] <= '9';
        }
        constexpr std::string_view kQuit = "QUIT\r\n";
        if (answered) (void)::send(fd, kQuit.data(), kQuit.size(), MSG_NOSIGNAL);
    }
    ::close(fd);
    return answered;
}

#ifdef KORVEL_DISPATCHER

namespace {

constexpr const char* kServiceLibrary = "libspeechd.so.2";
constexpr int kProbeMs = 300;

// The pointer types come from the library's header, so a call that does not match it fails to
// compile, while decltype alone creates no link-time need for the library.
struct Service {
    decltype(&::spd_open2) open;
    decltype(&::spd_close) close;
    decltype(&::spd_say) say;
    decltype(&::spd_cancel) cancel;
    decltype(&::spd_set_language) set_language;
    decltype(&::spd_set_voice_rate) set_rate;
    decltype(&::spd_set_voice_pitch) set_pitch;
    decltype(&::spd_set_volume) set_volume;
};

// Loading is tried once and the outcome kept. One missing function makes the whole table unusable,
// so callers need not test single pointers. The table is static because the voice's thread keeps a
// reference to it after open_dispatcher_voice has returned.
const Service* service(std::string& error) {
    static SharedLibrary library(kServiceLibrary);
    static const std::optional<Service> loaded = []() -> std::optional<Service> {
        Service s{};
        if (library.bind(s.open, "spd_open2") && library.bind(s.close, "spd_close") &&
            library.bind(s.say, "spd_say") && library.bind(s.cancel, "spd_cancel") &&
            library.bind(s.set_language, "spd_set_language") &&
            library.bind(s.set_rate, "spd_set_voice_rate") &&
            library.bind(s.set_pitch, "spd_set_voice_pitch") && library.bind(s.set_volume, "spd_set_volume"))
            return s;
        return std::nullopt;
    }();
    error = library.error();
    return loaded ? &*loaded : nullptr;
}

// Our scales onto the service's −100..100, the default in the middle.
int service_rate(int wpm) {
    // Two slopes, since the default need not lie midway: kMinRate gives -100, the default 0,
    // kMaxRate 100, and a rate halfway from the default to the maximum 50. Nothing is clamped
    // here, so the caller keeps wpm within the limits.
    const int d = VoiceSettings{}.rate;
    return wpm < d ? (wpm - d) * 100 / (d - VoiceSettings::kMinRate)
                   : (wpm - d) * 100 / (VoiceSettings::kMaxRate - d);
}
// 50 becomes 0 and 75 becomes 50; a pitch outside 0..100 is held at the nearer end.
int service_pitch(int pitch) { return std::clamp((pitch - 50) * 2, -100, 100); }
// 0 becomes -100, 50 becomes 0 and 100 stays 100.
int service_volume(int volume) { return volume * 2 - 100; }

// Each request goes to the service from a thread of its own: a service slow to answer, or one that
// never answers again, holds up neither the game nor its end (the thread is let go, not waited for).
class DispatcherVoice final : public Voice {
public:
    // The thread takes over the connection and closes it in run. It holds its own share of the
    // Link, which therefore outlives the voice if a service call is still under way.
    DispatcherVoice(const Service& s, SPDConnection* connection) : link_(std::make_shared<Link>()) {
        std::thread([link = link_, &s, connection] { run(*link, s, connection); }).detach();
    }
    ~DispatcherVoice() override {
        {
            std::lock_guard lock(link_->mutex);
            link_->quit = true;
        }
        link_->wake.notify_one();
    }

    // One slot, not a queue: a newer text replaces one not yet handed over, and the cut flag stops
    // what is being said. Two quick calls with A and B may thus say B alone.
    void speak(std::string_view utf8) override {
        {
            std::lock_guard lock(link_->mutex);
            link_->pending = synthesizer_text(utf8);
            link_->has_pending = link_->cut = true;
        }
        link_->wake.notify_one();
    }
    void cut() override {
        {
            std::lock_guard lock(link_->mutex);
            // Drops a text still waiting as well; otherwise it would be spoken right after the
            // silence.
            link_->has_pending = false;
            link_->cut = true;
        }
        link_->wake.notify_one();
    }
    void set_rate(int wpm) override {
        {
            std::lock_guard lock(link_->mutex);
            link_->rate = wpm;
        }
        link_->wake.notify_one();
    }
    void mix(std::int16_t*, int, int) override {}  // the service plays the speech itself
    bool heard_in_mix() const override { return false; }

private:
    // What the game asks for, shared with the thread that tells the service.
    struct Link {
        std::mutex mutex;
        std::condition_variable wake;
        std::string pending;
        bool has_pending = false, cut = false, quit = false;
        std::optional<int> rate;
    };

    static void run(Link& link, const Service& s, SPDConnection* connection) {
        for (;;) {
            std::string text;
            bool say = false, cut = false, quit = false;
            std::optional<int> rate;
            {
                std::unique_lock lock(link.mutex);
                // The condition also covers requests made before the thread got here, whose
                // notification nobody was waiting for.
                link.wake.wait(lock,
                               [&link] { return link.quit || link.has_pending || link.cut || link.rate; });
                quit = link.quit;
                // Requests are taken and reset under the lock, then carried out after it is
                // released, so a slow service call never keeps the game waiting for the mutex.
                say = std::exchange(link.has_pending, false);
                cut = std::exchange(link.cut, false);
                rate = std::exchange(link.rate, std::nullopt);
                text = std::move(link.pending);
            }
            if (quit) {
                s.cancel(connection);
                s.close(connection);
                return;
            }
            // The order matters: cancelling after say would silence the new text, and setting the
            // rate after it could leave that text at the old pace.
            if (cut) s.cancel(connection);
            if (rate) s.set_rate(connection, service_rate(*rate));
            if (say) s.say(connection, SPD_TEXT, text.c_str());
        }
    }

    std::shared_ptr<Link> link_;
};

}  // namespace

std::unique_ptr<Voice> open_dispatcher_voice(const VoiceSettings& settings, std::string& error) {
    const std::string socket = dispatcher_socket();
    // Probing first keeps a dead or silent socket from reaching the library's open call, which is
    // given no timeout.
    if (!dispatcher_answers(socket, kProbeMs)) {
        error = "it is not running";
        return nullptr;
    }
    const Service* s = service(error);
    if (!s) {
        error = "its library cannot be loaded: " + error + " (Debian package libspeechd2)";
        return nullptr;
    }
    char* why = nullptr;
    // The 0 turns off the library's starting of a service by itself. On failure it may leave a
    // reason in why, which is ours to free; freeing null does nothing.
    SPDConnection* connection = s->open("korvel", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &why);
    if (!connection) {
        error = std::string("it does not answer") + (why ? std::string(": ") + why : "");
        std::free(why);
        return nullptr;
    }
    std::free(why);
    // These calls use the connection directly, which is possible only because the voice's thread
    // does not exist yet.
    s->set_language(connection, std::string(language()).c_str());
    if (settings.rate_given) s->set_rate(connection, service_rate(settings.rate));
    if (settings.pitch_given) s->set_pitch(connection, service_pitch(settings.pitch));
    if (settings.volume_given) s->set_volume(connection, service_volume(settings.volume));
    return std::make_unique<DispatcherVoice>(*s, connection);
}

#else

std::unique_ptr<Voice> open_dispatcher_voice(const VoiceSettings&, std::string& error) {
    error = "this build cannot speak through it";
    return nullptr;
}

#endif

}  // namespace platform
