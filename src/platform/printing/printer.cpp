#include "platform/printing/printer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

#include "platform/files.h"
#include "platform/printing/paper.h"
#include "platform/printing/printer_system.h"
#include "platform/printing/printout_name.h"
#include "platform/printing/printout_pdf.h"
#include "platform/shown_path.h"

namespace platform {

namespace sys = printer_system;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 20;  // how often a window is looked after while the printer waits
constexpr std::string_view kPdfPrefix = "pdf:";
constexpr std::string_view kSpooler = "lp";

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at 0 because poll takes a negative timeout as waiting forever; a remainder under one
    // millisecond also counts as 0.
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

Clock::time_point bound_from_now() { return Clock::now() + std::chrono::milliseconds(Printer::kBoundMs); }

}  // namespace

Printer::Printer(std::string target) {
    if (target.empty()) return;
    if (target[0] == '|') {
        kind_ = Kind::command;
        target_ = target.substr(1);
    } else if (target.rfind(kPdfPrefix, 0) == 0 && target.size() > kPdfPrefix.size()) {
        kind_ = Kind::pdf;
        path_ = target.substr(kPdfPrefix.size());
        target_ = std::move(target);
    } else if (target == kSpooler) {
        kind_ = Kind::spooler;
        target_ = std::move(target);
    } else {
        kind_ = Kind::file;
        path_ = target;
        target_ = std::move(target);
    }
}

Printer::~Printer() {
    if (child_ > 0) stop_child();
    (void)close_descriptor();
}

int Printer::open_descriptor(const std::string& path, printer_system::Opening how, bool character_device) {
    const int fd = sys::open_target(path, how, character_device);
    if (fd < 0) return -fd;
    fd_ = fd;
    return 0;
}

int Printer::open() {
    if (open_) return 0;
    offline_ = false;
    printed_ = false;
    active_ = kind_;
    if (kind_ == Kind::automatic) {
        // The port when it takes a printout, else a PDF page, else (where the system has one) the text
        // page; each printout chooses again.
        if (sys::port_ready(device_)) active_ = Kind::device;
        else if (pdf_renderer_available() || !sys::text_page_when_no_pdf()) active_ = Kind::pdf;
        else active_ = Kind::file;
        path_ = active_ == Kind::file ? printout_text_name() : "";
        target_ = active_ == Kind::device ? device_ : path_;
    }
    int err = 0;
    switch (active_) {
    case Kind::none:
    case Kind::automatic: return ENODEV;
    case Kind::device:
        // Only a character device: on a machine without the port, nothing is created or truncated.
        err = open_descriptor(device_, sys::Opening::existing, true);
        break;
    case Kind::file: err = open_descriptor(path_, sys::Opening::append, false); break;
    case Kind::command: break;  // started by the first byte that puts something on paper
    case Kind::pdf:
        if (!pdf_renderer_available()) return ENOTSUP;
        // Nothing is made before the page: a game killed in between leaves no empty file.
        err = sys::check_page_target(path_, kind_ == Kind::automatic);
        break;
    case Kind::spooler: err = sys::spooler_ready(); break;
    }
    if (err) return err;
    open_ = true;
    return 0;
}

bool Printer::wait_writable(int fd, int ms) {
    if (!hooks_.wait) {
        sys::pause(fd, ms);
        return true;
    }
    if (fd >= 0 && sys::writable_now(fd)) return true;
    return hooks_.wait(std::min(ms, kSliceMs));
}

int Printer::write_all(std::string_view bytes) {
    auto deadline = bound_from_now();
    bool said_ready = false;  // a device without a readiness test says ready and is not
    while (!bytes.empty()) {
        const int n = sys::write_some(fd_, bytes);
        if (n < 0) return -n;
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            deadline = bound_from_now();
            said_ready = false;
            continue;
        }
        const int left = ms_left(deadline);
        if (left == 0) {
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(said_ready ? -1 : fd_, std::min(left, said_ready ? kSliceMs : left))) {
            offline_ = true;
            return ECANCELED;
        }
        said_ready = true;
    }
    return 0;
}

int Printer::write(std::string_view bytes) {
    if (!open_) return EBADF;
    if (offline_) return ETIMEDOUT;  // given up on: the rest of the printout goes nowhere at once
    if (bytes.find_first_not_of("\r\n") != std::string_view::npos) printed_ = true;
    if (active_ == Kind::pdf || active_ == Kind::spooler) {
        job_ += bytes;
        return 0;
    }
    if (active_ == Kind::command && fd_ < 0) {
        // The printer test's empty line alone starts no job (a blank sheet from a print queue): it
        // waits, as paper fed, for the first printout, which it opens.
        job_ += bytes;
        if (!printed_) return 0;
        if (const int err = sys::start_command(target_, child_, fd_)) return err;
        return write_all(std::exchange(job_, {}));
    }
    return write_all(bytes);
}

void Printer::stop_child() {
    sys::stop(child_);
    child_ = -1;
}

int Printer::wait_taken() {
    // A command that ends before it has read everything (`true`, `head -c 1`) printed nothing whole:
    // the bytes still in the pipe when it is gone tell so.
    const auto deadline = bound_from_now();
    for (;;) {
        if (sys::unread(fd_) == 0) return 0;
        if (sys::ended(child_)) return EPIPE;
        const int left = ms_left(deadline);
        if (left == 0) {
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(-1, std::min(left, kSliceMs))) {
            offline_ = true;
            return ECANCELED;
        }
    }
}

int Printer::wait_child() {
    const auto deadline = bound_from_now();
    for (;;) {
        bool ok = false;
        const int r = sys::reap(child_, ok);
        if (r != 0) {
            child_ = -1;
            return r < 0 ? -r : ok ? 0 : EIO;
        }
        const int left = ms_left(deadline);
        if (left == 0 || offline_) {
            stop_child();
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(-1, std::min(left, kSliceMs))) offline_ = true;  // stopped at the next turn
    }
}

int Printer::close_descriptor() {
    if (fd_ < 0) return 0;
    return sys::close_target(std::exchange(fd_, -1));
}

int Printer::close() {
    if (!open_) return 0;
    open_ = false;
    if (active_ == Kind::pdf || active_ == Kind::spooler) return deliver_page();
    const int taken = child_ > 0 && !offline_ ? wait_taken() : 0;
    const int closed = close_descriptor();
    const int ended = child_ > 0 ? wait_child() : 0;
    if (taken) return taken;
    if (closed == 0 && ended == 0 && kind_ == Kind::automatic && printed_)
        announce(active_ == Kind::device ? device_ : sys::full_path(path_));
    return closed ? closed : ended;
}

int Printer::deliver_page() {
    const std::vector<PaperPage> pages = feed_paper(job_);
    if (pages.empty()) return 0;  // nothing on paper yet: the bytes wait for the next printout
    job_.clear();
    const std::string pdf = printout_pdf(pages);
    if (pdf.empty()) return EIO;
    if (active_ == Kind::pdf) return save_pdf(pdf);
    int err = sys::start_spooler(child_, fd_);
    if (!err) err = write_all(pdf);
    if (!err && child_ > 0) err = wait_taken();
    const int closed = close_descriptor();
    const int ended = child_ > 0 ? wait_child() : 0;
    if (!err) err = closed ? closed : ended;
    if (err) offline_ = true;  // the queue did not take the page: the printer is not ready
    return err;
}

int Printer::save_pdf(const std::string& pdf) {
    const bool automatic = kind_ == Kind::automatic;
    if (!automatic && sys::special_file(path_)) {
        // A device (or a link) named as the target takes the page where it is.
        int err = open_descriptor(path_, sys::Opening::replace, false);
        if (err) return err;
        err = write_all(pdf);
        const int closed = close_descriptor();
        return err ? err : closed;
    }
    // Written whole at a temporary name beside its own and then renamed there, as a save is: a
    // printout killed or failing part way leaves an earlier file as it was, never a torn or empty one
    // (only a temporary, which the next game's start removes).
    OutputFile out;
    std::string temp;
    int err = out.create_temporary_beside(automatic ? printout_pdf_name(0) : path_, temp);
    if (!err) err = out.write(pdf);
    if (!err) err = out.sync();
    const int closed = out.close();
    if (!err) err = closed;
    if (err) {
        if (!temp.empty()) (void)remove_file(temp);
        return err;
    }
    if (!automatic) return put_in_place(temp, path_, true);
    // A fresh name for every printout; one already there is never overwritten.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = printout_pdf_name(attempt);
        if ((err = put_in_place(temp, path_, false)) != EEXIST) break;
    }
    if (err == EEXIST) (void)remove_file(temp);
    target_ = path_;
    if (err) return err;
    announce(sys::full_path(path_));
    return 0;
}

void Printer::announce(const std::string& where) {
    std::printf("Printout sent to %s\n", where.c_str());
    std::fflush(stdout);
    const bool device = where == device_;
    if (hooks_.notice) hooks_.notice("printout sent to " + (device ? where : shown_path(where)));
}

}  // namespace platform
