#include "platform/transcript.h"

#include <utility>

#include "platform/kamenicky.h"

namespace platform {

bool Transcript::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

Transcript::Transcript(Transcript&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}

Transcript& Transcript::operator=(Transcript&& other) noexcept {
    if (this != &other) {
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
}

Transcript::~Transcript() {
    if (file_) std::fclose(file_);
}

void Transcript::line(const std::string& s) {
    if (!file_) return;
    std::fputs(s.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a test or a screen reader follows the file as the game runs
}

std::string Transcript::quote(std::string_view kam) {
    std::string out = "\"";
    for (char ch : kam) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 32 || b == 127) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            utf8_append(out, unicode_from_kamenicky(b));
        }
    }
    out += '"';
    return out;
}

void Transcript::mode(bool graphics) { line(graphics ? "mode graphics" : "mode text"); }

void Transcript::text(int x, int y, int font, int size, int colour, int h, int v, std::string_view kam) {
    if (!file_) return;
    line("text " + std::to_string(x) + " " + std::to_string(y) + " font=" + std::to_string(font) +
         " size=" + std::to_string(size) + " colour=" + std::to_string(colour) +
         " justify=" + std::to_string(h) + "," + std::to_string(v) + " " + quote(kam));
}

void Transcript::cue(std::string_view file_name) { line("cue " + std::string(file_name)); }

void Transcript::tone(int frequency, long ms) {
    line("tone " + std::to_string(frequency) + " " + std::to_string(ms));
}

void Transcript::shot(std::string_view file_name) { line("shot " + std::string(file_name)); }

void Transcript::exit(int code) { line("exit " + std::to_string(code)); }

}  // namespace platform
