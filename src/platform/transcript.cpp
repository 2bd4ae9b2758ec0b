/*
 * Gathers event lines in memory and writes them to a stream in pieces. Each event method does
 * nothing while no stream is open; otherwise it appends a keyword and its fields to buffer_ and
 * finishes through end_line, which writes the buffer out once it is big enough. Until then the
 * lines wait for flush, or for the close that exit, the destructor and move assignment perform.
 */
#include "platform/transcript.h"

#include <charconv>
#include <utility>

#include "platform/files.h"
#include "platform/kamenicky.h"

namespace platform {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;  // a long stretch without a wait still goes out in pieces

void append_number(std::string& out, long v) {
    // A 64-bit long needs at most 20 characters with its sign, so to_chars has room and its error
    // code is not looked at.
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

bool plain(std::uint8_t b) { return b >= 32 && b < 127 && b != '"' && b != '\\'; }

void append_quoted(std::string& out, std::string_view kamenicky) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < kamenicky.size()) {
        // Most of a text is plain ASCII: append it a run at a time.
        std::size_t run = i;
        while (run < kamenicky.size() && plain(static_cast<std::uint8_t>(kamenicky[run]))) ++run;
        out.append(kamenicky.data() + i, run - i);
        if (run == kamenicky.size()) break;
        // As a signed char, a byte from 128 up would be negative, pass for a control code and
        // index hex out of bounds.
        const auto b = static_cast<std::uint8_t>(kamenicky[run]);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += kamenicky[run];
        } else if (b < 32 || b == 127) {
            // Two digits each time, so a line feed (10) becomes \x0a: 10 >> 4 is 0, and 10 & 15 is
            // 10, the letter a.
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            utf8_append(out, unicode_from_kamenicky(b));
        }
        i = run + 1;
    }
    out += '"';
}

}  // namespace

bool Transcript::open(const std::string& path) {
    file_ = open_stream_for_writing(path);
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);  // the lines gather in buffer_ instead
    return file_ != nullptr;
}

void Transcript::flush() {
    if (!file_ || buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    buffer_.clear();
}

// The source is left without a stream, so its destructor closes nothing and its event methods do
// nothing.
Transcript::Transcript(Transcript&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), buffer_(std::move(other.buffer_)) {}

Transcript& Transcript::operator=(Transcript&& other) noexcept {
    if (this != &other) {
        // Writes out and closes the stream held so far, which would otherwise leak along with its
        // pending lines.
        close();
        file_ = std::exchange(other.file_, nullptr);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

Transcript::~Transcript() { close(); }

void Transcript::close() {
    // flush needs the stream, so it comes before fclose; the null afterwards makes a second close,
    // such as the destructor's after exit, do nothing.
    flush();
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void Transcript::end_line() {
    buffer_ += '\n';
    // Tested only after a whole line, so a piece written from here ends at a line's end.
    if (buffer_.size() >= kFlushAt) flush();
}

std::string Transcript::quote(std::string_view kamenicky) {
    std::string out;
    append_quoted(out, kamenicky);
    return out;
}

void Transcript::mode(bool graphics) {
    if (!file_) return;
    buffer_ += graphics ? "mode graphics" : "mode text";
    end_line();
}

// With 10, 20, 2, 1, 15, 0, 2 and the string Ano the line reads: text 10 20 font=2 size=1
// colour=15 justify=0,2 "Ano"
void Transcript::text(int x, int y, int font, int size, int colour, int h, int v,
                      std::string_view kamenicky) {
    if (!file_) return;
    // The most frequent line: its fields are written into a small buffer and appended once.
    char head[96];
    char* p = head;
    auto put = [&p](std::string_view s) {
        for (char c : s) *p++ = c;
    };
    auto number = [&p](int n) { p = std::to_chars(p, p + 12, n).ptr; };
    put("text ");
    number(x);
    put(" ");
    number(y);
    put(" font=");
    number(font);
    put(" size=");
    number(size);
    put(" colour=");
    number(colour);
    put(" justify=");
    number(h);
    put(",");
    number(v);
    put(" ");
    buffer_.append(head, static_cast<std::size_t>(p - head));
    append_quoted(buffer_, kamenicky);
    end_line();
}

void Transcript::caption(std::string_view kamenicky) {
    if (!file_) return;
    buffer_ += "caption " + quote(kamenicky);
    end_line();
}

void Transcript::cue(std::string_view file_name) {
    if (!file_) return;
    // The name goes in unquoted and unescaped, unlike the texts.
    buffer_ += "cue ";
    buffer_ += file_name;
    end_line();
}

void Transcript::tone(int frequency, long ms) {
    if (!file_) return;
    buffer_ += "tone ";
    append_number(buffer_, frequency);
    buffer_ += ' ';
    append_number(buffer_, ms);
    end_line();
}

void Transcript::exit(int code) {
    if (!file_) return;
    buffer_ += "exit ";
    append_number(buffer_, code);
    end_line();
    close();  // the last line: nothing the program still does after its end is written
}

void Transcript::utterance(std::string_view kamenicky) {
    if (!file_) return;
    buffer_ += "say ";
    append_quoted(buffer_, kamenicky);
    end_line();
}

void Transcript::shot(std::string_view file_name) {
    if (!file_) return;
    buffer_ += "shot ";
    buffer_ += file_name;
    end_line();
}

}  // namespace platform
