// The printer target that stands for the parallel printer "LPT1": the printer device, a file the
// bytes are appended to, or a command they are piped into. Every operation reports the system's error
// number (0 on success) so the game can test it at once.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    enum class Kind { none, device, file, command };

    Printer() = default;
    explicit Printer(std::string target);  // "PATH", "|COMMAND"; empty means no printer
    static std::unique_ptr<Printer> parallel_device() {
        return std::unique_ptr<Printer>(new Printer("/dev/lp0", Kind::device));
    }
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    int open();
    int write(std::string_view bytes);
    int close();
    const std::string& target() const { return target_; }

private:
    Printer(std::string target, Kind kind) : target_(std::move(target)), kind_(kind) {}
    std::string target_;
    Kind kind_ = Kind::none;
    std::FILE* out_ = nullptr;
};

}  // namespace platform
