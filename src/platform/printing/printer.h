// The printer target that stands for the parallel printer "LPT1": the printer device, a file the
// bytes are appended to, a command they are piped into, or a page of them (a PDF file, or the system's
// print queue). Every operation reports the system's error number (0 on success) so the game can test
// it at once; a target that takes nothing for a while is given up, so the game never hangs on it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace printer_system {
enum class Opening;
}

class Printer {
public:
    enum class Kind { none, device, file, command, pdf, spooler, automatic };
    // What a window run lends the printer: a wait that keeps the window alive (false once the program
    // has ended there: the printer gives up at once), and a line shown on it.
    struct Hooks {
        std::function<bool(int ms)> wait;
        std::function<void(std::string_view)> notice;
    };
    static constexpr int kBoundMs = 5000;  // bytes not taken, or a command not ended, within this
    static constexpr const char* kDevice = "/dev/lp0";

    Printer() = default;
    // "PATH", "|COMMAND", "pdf:FILE" or "lp"; empty means no printer.
    explicit Printer(std::string target);
    // A window run's printer: the parallel device when it is there and writable, otherwise a PDF
    // trasa-YYYYMMDD-HHMMSS.pdf (route-... in a translation) in the current folder for each printout.
    static std::unique_ptr<Printer> window_default(std::string device = kDevice) {
        auto p = std::unique_ptr<Printer>(new Printer("", Kind::automatic));
        p->device_ = std::move(device);
        return p;
    }
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void set_hooks(Hooks hooks) { hooks_ = std::move(hooks); }
    int open();
    int write(std::string_view bytes);
    // A page target makes its page here from everything sent since the last page; bytes that put
    // nothing on paper (the printer test's empty line) are kept for the next one, as paper fed.
    int close();
    // The last failure was the target not taking the printout in time, or a queue refusing it.
    bool offline() const { return offline_; }
    const std::string& target() const { return target_; }
    // Where the last printout went, as the player named it or as it was named for them: a file, the
    // device, a command or the queue; empty when nothing was printed yet.
    const std::string& destination() const { return path_.empty() ? target_ : path_; }

private:
    Printer(std::string target, Kind kind) : target_(std::move(target)), kind_(kind) {}
    int open_descriptor(const std::string& path, printer_system::Opening how, bool character_device);
    int write_all(std::string_view bytes);
    bool wait_writable(int fd, int ms);  // false when the program ended during the wait
    int wait_taken();                    // until a command has read all it was sent
    int wait_child();
    void stop_child();
    int close_descriptor();
    int deliver_page();
    int save_pdf(const std::string& pdf);
    void announce(const std::string& where);

    std::string target_;
    std::string path_;  // the file behind the target
    std::string device_ = kDevice;
    Kind kind_ = Kind::none;
    Kind active_ = Kind::none;  // what an automatic target is for this printout
    bool open_ = false;
    int fd_ = -1;
    pid_t child_ = -1;
    std::string job_;  // a page target's bytes since its last page
    bool printed_ = false;
    bool offline_ = false;
    Hooks hooks_;
};

}  // namespace platform
