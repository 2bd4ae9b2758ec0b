#include "platform/window/message_box.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#ifdef __linux__
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifdef __linux__
std::atomic<pid_t> box_parent{0};  // the program while a box stands, else 0

// In the child a box is forked into: it is killed when the program ends, however it ends, and never
// outlives it to hold the screen (or the program's descriptors).
void box_child_dies_with_parent() {
    const pid_t parent = box_parent.load();
    if (parent == 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);  // the program ended before the line above
}

// The stops from outside end the program at once while the box stands; SDL's own handlers come back
// after it.
class StopsEndTheProgram {
public:
    StopsEndTheProgram() {
        static const bool registered = ::pthread_atfork(nullptr, nullptr, box_child_dies_with_parent) == 0;
        (void)registered;
        box_parent.store(::getpid());
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigemptyset(&plain.sa_mask);
        ::sigaction(SIGTERM, &plain, &term_);
        ::sigaction(SIGINT, &plain, &interrupt_);
    }
    ~StopsEndTheProgram() {
        ::sigaction(SIGTERM, &term_, nullptr);
        ::sigaction(SIGINT, &interrupt_, nullptr);
        box_parent.store(0);
    }
    StopsEndTheProgram(const StopsEndTheProgram&) = delete;
    StopsEndTheProgram& operator=(const StopsEndTheProgram&) = delete;

private:
    struct sigaction term_ {};
    struct sigaction interrupt_ {};
};
#else
struct StopsEndTheProgram {};
#endif

}  // namespace

bool show_error_box(const std::string& title, const std::string& text, SDL_Window* window) {
    [[maybe_unused]] const StopsEndTheProgram stops;  // empty where a box is no forked child
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window) == 0;
}

}  // namespace platform
