// The desktop's speech service: found by its socket, asked only when it answers at once, and spoken to
// from a thread of its own. A service that stalls, drips, garbles or goes away never holds up the game:
// the embedded voice takes over, saying once why.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/keys.h"
#include "platform/speech/dispatcher.h"
#include "platform/speech/narrator.h"
#include "platform/speech/ssip.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How a fake service treats the connections after the first (the start's probe, always answered).
enum class Manner {
    healthy,           // answers as the service does
    probe_only,        // answers nothing more
    open_then_silent,  // answers the greeting, then nothing
    digit_garbage,     // a line of digits with no code's shape
    huge_line,         // 10 MB with no line end
    drip,              // each reply a byte a second
    late_garbage,      // healthy up to the first message, then garbage
    closes,            // healthy up to the first message, then hangs up at the next command
    hangs_up,          // healthy up to the first message, then hangs up while asked nothing
};

// A unix socket listening at `path`, speaking the service's protocol in its manner and keeping what
// it was told.
class FakeService {
public:
    FakeService(std::string path, Manner manner, int rate = 0) : manner_(manner), rate_(rate) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, path.c_str(), sizeof(a.sun_path) - 1);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && ::listen(fd_, 4) == 0;
        accepter_ = std::thread([this] {
            for (int n = 0;; ++n) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) return;
                std::lock_guard lock(mutex_);
                clients_.push_back(c);
                talkers_.emplace_back([this, c, n] { talk(c, n == 0); });
            }
        });
    }
    ~FakeService() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        accepter_.join();  // no client comes after this
        for (int c : clients_) ::shutdown(c, SHUT_RDWR);
        for (std::thread& t : talkers_) t.join();
        for (int c : clients_) ::close(c);
    }
    bool bound() const { return bound_; }

    struct Heard {
        std::string line;
        Clock::time_point when;
    };
    // Every command and every message's text, in order (after the probe).
    std::vector<Heard> heard() {
        std::lock_guard lock(mutex_);
        return heard_;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const Heard& h : heard())
            if (h.line.rfind("text:", 0) == 0) texts.push_back(h.line.substr(5));
        return texts;
    }
    bool heard_line(const std::string& line) {
        for (const Heard& h : heard())
            if (h.line == line) return true;
        return false;
    }

private:
    void keep(std::string line) {
        std::lock_guard lock(mutex_);
        heard_.push_back({std::move(line), Clock::now()});
    }
    // One line (CR LF cut off); false when the client went.
    bool read_line(int c, std::string& pending, std::string& line) {
        for (;;) {
            if (const std::size_t end = pending.find("\r\n"); end != std::string::npos) {
                line = pending.substr(0, end);
                pending.erase(0, end + 2);
                return true;
            }
            char buffer[4096];
            const ssize_t n = ::recv(c, buffer, sizeof(buffer), 0);
            if (n <= 0) return false;
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }
    void send(int c, const std::string& bytes, bool drip) {
        if (!drip) {
            (void)::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return;
        }
        for (const char b : bytes) {
            for (int i = 0; i < 10 && !stop_; ++i) std::this_thread::sleep_for(100ms);
            if (stop_ || ::send(c, &b, 1, MSG_NOSIGNAL) != 1) return;
        }
    }
    void talk(int c, bool probe) {
        std::string pending, line;
        int messages = 0;
        for (int n = 0; read_line(c, pending, line); ++n) {
            if (!probe) keep(line);
            const Manner manner = probe ? Manner::healthy : manner_;
            auto send = [&](const std::string& bytes) { this->send(c, bytes, manner == Manner::drip); };
            if ((manner == Manner::late_garbage || manner == Manner::closes) && messages > 0) {
                if (manner == Manner::closes) return (void)::shutdown(c, SHUT_RDWR);
                send("31415926535897932384\r\n");
                continue;
            }
            if (manner == Manner::probe_only || (manner == Manner::open_then_silent && n > 0)) continue;
            if (manner == Manner::digit_garbage) {
                send("2718281828459045\r\n");
                continue;
            }
            if (manner == Manner::huge_line) {
                send("208" + std::string(10'000'000, '8'));
                continue;
            }
            if (line == "SPEAK") {
                send("230 OK RECEIVING DATA\r\n");
                std::string text;
                while (read_line(c, pending, line) && line != ".") text += (text.empty() ? "" : "\n") + line;
                keep("text:" + text);
                ++messages;
                send("225-" + std::to_string(messages) + "\r\n225 OK MESSAGE QUEUED\r\n");
                if (manner == Manner::hangs_up) return (void)::shutdown(c, SHUT_RDWR);
            } else if (line == "GET RATE") {
                send("251-" + std::to_string(rate_) + "\r\n251 OK GET RETURNED\r\n");
            } else if (line == "QUIT") {
                send("231 HAPPY HACKING\r\n");
                return;
            } else {
                send("200 OK\r\n");
            }
        }
    }

    const Manner manner_;
    const int rate_;
    int fd_ = -1;
    bool bound_ = false;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<int> clients_;
    std::vector<std::thread> talkers_;
    std::vector<Heard> heard_;
    std::thread accepter_;
};

struct TempDir {
    std::filesystem::path path = [] {
        // A writable array, because mkdtemp puts the chosen name in place of the X's.
        char name[] = "/tmp/korvel-dispatcher-XXXXXX";
        return std::filesystem::path(::mkdtemp(name));
    }();
    std::string socket() const { return (path / "speechd.sock").string(); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The embedded voice as the fallback: what it is told to say, and the notes on standard error.
struct Fallback {
    struct Said {
        std::mutex mutex;
        std::vector<std::string> texts;
    };
    struct Recording final : platform::Voice {
        explicit Recording(std::shared_ptr<Said> said) : said(std::move(said)) {}
        void speak(std::string_view utf8) override {
            std::lock_guard lock(said->mutex);
            said->texts.emplace_back(utf8);
        }
        void cut() override {}
        void set_rate(int) override {}
        void mix(std::int16_t*, int, int) override {}
        std::shared_ptr<Said> said;
    };
    std::shared_ptr<Said> said = std::make_shared<Said>();
    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();

    platform::ServiceFallback make() const {
        return {[said = said] { return std::make_unique<Recording>(said); },
                [notes = notes](const std::string& why) { notes->push_back(why); }};
    }
    std::vector<std::string> texts() const {
        std::lock_guard lock(said->mutex);
        return said->texts;
    }
};

constexpr const char* kStopped = "Hlasová služba přestala odpovídat, mluví vestavěný hlas. ";
constexpr const char* kMissing = "Hlasová služba neběží, mluví vestavěný hlas. ";

// Calls `step` until `done` holds or the time is up, each call timed: none may hold up the caller.
template <typename Step, typename Done>
Clock::duration until(Step step, Done done, Clock::duration limit) {
    Clock::duration longest{};
    for (const auto end = Clock::now() + limit; !done() && Clock::now() < end;) {
        const auto start = Clock::now();
        step();
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::sleep_for(20ms);
    }
    return longest;
}

}  // namespace

TEST(Dispatcher, TheSocketIsTheAddressGivenOrTheRuntimeFolders) {
    ::unsetenv("SPEECHD_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
    EXPECT_EQ(platform::dispatcher_socket(), "/run/user/7/speech-dispatcher/speechd.sock");
    ::setenv("SPEECHD_ADDRESS", "unix_socket:/tmp/s.sock", 1);
    EXPECT_EQ(platform::dispatcher_socket(), "/tmp/s.sock");
    ::setenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:6560", 1);
    // The runtime folder is still set here, so an address of another kind must not fall back to
    // it.
    EXPECT_EQ(platform::dispatcher_socket(), "");  // not one we can look at first
    ::unsetenv("SPEECHD_ADDRESS");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::dispatcher_socket(), "");
}

TEST(Dispatcher, OnlyASocketThatAnswersCounts) {
    const TempDir dir;
    EXPECT_FALSE(platform::dispatcher_answers(dir.socket(), 200)) << "no socket";
    EXPECT_FALSE(platform::dispatcher_answers("", 200));
    {
        FakeService alive(dir.socket(), Manner::healthy);
        ASSERT_TRUE(alive.bound());
        EXPECT_TRUE(platform::dispatcher_answers(dir.socket(), 2000));
    }
    std::filesystem::remove(dir.socket());
    // A socket nobody accepts on answers nothing: the start does not wait for it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, dir.socket().c_str(), sizeof(a.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    const auto start = Clock::now();
    EXPECT_FALSE(platform::dispatcher_answers(dir.socket(), 200));
    EXPECT_LT(Clock::now() - start, 2s) << "it waited on";
    ::close(fd);
}

TEST(Dispatcher, NoServiceMeansNoVoiceAndAReason) {
    const TempDir dir;
    std::string why;
    EXPECT_EQ(platform::open_dispatcher_voice(dir.socket(), {}, {}, why), nullptr);
    EXPECT_FALSE(why.empty());
}

TEST(Dispatcher, AScreenGoesSentenceBySentenceTheFirstAtOnce) {
    const TempDir dir;
    FakeService service(dir.socket(), Manner::healthy);
    ASSERT_TRUE(service.bound());
    Fallback fallback;
    std::string why;
    auto voice = platform::open_dispatcher_voice(dir.socket(), {}, fallback.make(), why);
    ASSERT_NE(voice, nullptr) << why;
    std::this_thread::sleep_for(300ms);  // the greeting is over
    const auto said = Clock::now();
    voice->speak("Nacházíš se v Korvelu. Vidíš: nic.\nCesty: jih, sever. Co teď?");
    until([] {}, [&] { return service.messages().size() >= 3; }, 3s);
    const std::vector<std::string> expected = {"Nacházíš se v Korvelu.", "Vidíš: nic.", "Cesty: jih, sever.",
                                               "Co teď?"};
    EXPECT_EQ(service.messages(), expected);
    for (const auto& h : service.heard())
        if (h.line == "text:Nacházíš se v Korvelu.") {
            EXPECT_LT(h.when - said, 150ms);
        }
    // The greeting set the language; a new text cuts off the old one first.
    EXPECT_TRUE(service.heard_line("SET SELF LANGUAGE cs"));
    voice->speak("Jdeš na jih.");
    until([] {}, [&] { return service.messages().size() == 5; }, 3s);
    const auto heard = service.heard();
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[heard.size() - 3].line, "CANCEL SELF");
    EXPECT_EQ(heard.back().line, "text:Jdeš na jih.");
    EXPECT_TRUE(fallback.texts().empty());
    EXPECT_TRUE(fallback.notes->empty());
}

TEST(Dispatcher, ThePaceKeysStepFromTheServicesOwnRate) {
    // The player's service speaks at 60 of its -100..100: Ctrl+Up goes one step faster from there
    // (60 is 340 words a minute on our scale; 365 is 69 on the service's), not from our default.
    const TempDir dir;
    FakeService service(dir.socket(), Manner::healthy, 60);
    ASSERT_TRUE(service.bound());
    std::string why;
    auto voice = platform::open_dispatcher_voice(dir.socket(), {}, Fallback{}.make(), why);
    ASSERT_NE(voice, nullptr) << why;
    until([] {}, [&] { return service.heard_line("GET RATE"); }, 3s);
    std::this_thread::sleep_for(100ms);
    platform::Transcript transcript;
    platform::Narrator narrator(transcript, std::move(voice));
    narrator.control(platform::kScanCtrlUp);
    until([] {}, [&] { return !service.messages().empty(); }, 3s);
    EXPECT_TRUE(service.heard_line("SET SELF RATE 69"));
    EXPECT_EQ(service.messages(), std::vector<std::string>{"Rychlost 365"});
    // A rate given on the command line is the one set, and stepped from.
    const TempDir other;
    FakeService given(other.socket(), Manner::healthy, 60);
    platform::VoiceSettings settings;
    settings.rate = 100;
    settings.rate_given = true;
    auto second = platform::open_dispatcher_voice(other.socket(), settings, Fallback{}.make(), why);
    ASSERT_NE(second, nullptr) << why;
    platform::Narrator slower(transcript, std::move(second), 100);
    std::this_thread::sleep_for(200ms);
    slower.control(platform::kScanCtrlDown);
    until([] {}, [&] { return !given.messages().empty(); }, 3s);
    EXPECT_TRUE(given.heard_line("SET SELF RATE -78")) << "100 words a minute";
    EXPECT_TRUE(given.heard_line("SET SELF RATE -100")) << "80 words a minute, the slowest";
    EXPECT_FALSE(given.heard_line("GET RATE"));
    EXPECT_EQ(given.messages(), std::vector<std::string>{"Rychlost 80"});
}

TEST(Dispatcher, AServiceThatFailsIsLeftForTheEmbeddedVoiceSaidOnce) {
    const struct {
        Manner manner;
        const char* name;
    } cases[] = {
        {Manner::probe_only, "probe only"},       {Manner::open_then_silent, "open, then silent"},
        {Manner::digit_garbage, "digit garbage"}, {Manner::huge_line, "a 10 MB line"},
        {Manner::drip, "a byte a second"},        {Manner::late_garbage, "late garbage"},
        {Manner::closes, "closed mid-game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        auto service = std::make_unique<FakeService>(dir.socket(), c.manner);
        ASSERT_TRUE(service->bound());
        Fallback fallback;
        std::string why;
        const auto opened = Clock::now();
        auto voice = platform::open_dispatcher_voice(dir.socket(), {}, fallback.make(), why);
        EXPECT_LT(Clock::now() - opened, 500ms) << "the start waited for the service";
        ASSERT_NE(voice, nullptr) << why;
        const auto longest = until(
            [&] {
                voice->cut();
                voice->speak("Nacházíš se v Korvelu.");
            },
            [&] { return !fallback.texts().empty(); }, 8s);
        EXPECT_LT(longest, 50ms) << "a call waited for the service";
        ASSERT_FALSE(fallback.texts().empty()) << "the embedded voice never took over";
        EXPECT_EQ(fallback.texts().front(), std::string(kStopped) + "Nacházíš se v Korvelu.");
        voice->speak("Jdeš na jih.");
        EXPECT_EQ(fallback.texts().back(), "Jdeš na jih.") << "the note is said once";
        voice->speak_after("Sever.");
        EXPECT_EQ(fallback.texts().back(), "Sever.") << "a queued line goes to the embedded voice too";
        EXPECT_EQ(fallback.notes->size(), 1U);
        EXPECT_FALSE(fallback.notes->empty() || fallback.notes->front().empty());
        // Neither the voice's end nor the service's waits for the other.
        const auto ending = Clock::now();
        voice.reset();
        service.reset();
        EXPECT_LT(Clock::now() - ending, 2s);
    }
}

TEST(Dispatcher, AServiceGoneWhileAskedNothingIsNoticedAtTheNextLook) {
    // Nothing new to say: the game's looks find the service gone, and the embedded voice says why and
    // what the service may have left unsaid.
    const TempDir dir;
    FakeService service(dir.socket(), Manner::hangs_up);
    Fallback fallback;
    std::string why;
    auto voice = platform::open_dispatcher_voice(dir.socket(), {}, fallback.make(), why);
    ASSERT_NE(voice, nullptr) << why;
    voice->speak("Nacházíš se v Korvelu.");
    until([&] { voice->keep_up(); }, [&] { return !fallback.texts().empty(); }, 3s);
    EXPECT_EQ(fallback.texts(), std::vector<std::string>{std::string(kStopped) + "Nacházíš se v Korvelu."});
    ASSERT_EQ(fallback.notes->size(), 1U);
    EXPECT_EQ(fallback.notes->front(), "it closed the connection");
    voice->keep_up();
    EXPECT_EQ(fallback.texts().size(), 1U) << "said once";
}

TEST(Dispatcher, AVoiceLetGoWhileTheServiceStallsEndsAtOnce) {
    const TempDir dir;
    FakeService service(dir.socket(), Manner::open_then_silent);
    std::string why;
    auto voice = platform::open_dispatcher_voice(dir.socket(), {}, Fallback{}.make(), why);
    ASSERT_NE(voice, nullptr) << why;
    voice->speak("Nacházíš se v Korvelu.");
    const auto start = Clock::now();
    voice.reset();
    EXPECT_LT(Clock::now() - start, 50ms);
}

TEST(Dispatcher, AServiceAskedForButMissingIsSaidInSpeechOnce) {
    Fallback fallback;
    auto voice = platform::service_missing_voice(fallback.make());
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->heard_in_mix());
    voice->speak_after("Korvel.");  // queued after what is said: the note comes first all the same
    voice->speak("Jih.");
    voice->speak_after("Sever.");
    EXPECT_EQ(fallback.texts(),
              (std::vector<std::string>{std::string(kMissing) + "Korvel.", "Jih.", "Sever."}));
    EXPECT_TRUE(fallback.notes->empty()) << "the start's own line says it on standard error";
    EXPECT_EQ(platform::service_missing_voice({}), nullptr) << "no embedded voice either";
}

TEST(Ssip, AMessageBodyCannotEndEarlyOrCarryControls) {
    const struct {
        const char* text;
        const char* body;
    } cases[] =
        {
            {"Korvel", "Korvel\r\n"},
            {"a\nb", "a\r\nb\r\n"},
            {".", "..\r\n"},  // a lone dot would end the message
            {"a\n.\nb", "a\r\n..\r\nb\r\n"},
            {"a\r\n.b", "a \r\n..b\r\n"},
            {"x\ty\x1b", "x y \r\n"},
            {"", "\r\n"},
        };
    for (const auto& c : cases) EXPECT_EQ(platform::ssip_body(c.text), c.body) << c.text;
}

TEST(Ssip, ATextIsCutAfterItsSentencesAndLines) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"Jih. Sever!  Kam? Nikam", {"Jih.", "Sever!", "Kam?", "Nikam"}},
        {"16,5,1. Silnice.", {"16,5,1.", "Silnice."}},
        {"T.K. Korvel", {"T.K.", "Korvel"}},
        {"100 000 $.\n\nKonec", {"100 000 $.", "Konec"}},
        {" ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ssip_sentences(c.text), c.pieces) << c.text;
}
