/*
 * Reads scripts from memory or from a file, checks them line by line and packs the commands into
 * one compact byte string. parse_script and load_script only split the input into lines; both hand
 * these to parse_line, which validates a line and appends its command through Script::add.
 * Script::read decodes the same records in the order they were added, so the two must change
 * together. The first bad line discards the commands gathered so far and leaves an error.
 * key_codes and key_name translate between key names and key-buffer codes.
 */
#include "platform/script/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/kamenicky.h"
#include "platform/keys.h"

namespace platform {

namespace {

struct NamedKey {
    const char* name;
    int code;  // plain code, or kExtendedFlag + scan code for an extended key
};

// Lets one int hold both kinds of key: a code at or above the flag is extended, and taking the
// flag away gives the scan code back.
constexpr int kExtendedFlag = 0x100;

constexpr NamedKey kNamedKeys[] = {
    {"Enter", kEnter},
    {"Esc", kEscape},
    {"Backspace", kBackspace},
    {"Tab", kTab},
    {"Space", kSpace},
    {"Up", kExtendedFlag + kScanUp},
    {"Down", kExtendedFlag + kScanDown},
    {"Left", kExtendedFlag + kScanLeft},
    {"Right", kExtendedFlag + kScanRight},
    {"Home", kExtendedFlag + kScanHome},
    {"End", kExtendedFlag + kScanEnd},
    {"PgUp", kExtendedFlag + kScanPageUp},
    {"PgDn", kExtendedFlag + kScanPageDown},
    {"Ins", kExtendedFlag + kScanInsert},
    {"Del", kExtendedFlag + kScanDelete},
    {"F1", kExtendedFlag + kScanF1},
    {"F2", kExtendedFlag + kScanF2},
    {"F3", kExtendedFlag + kScanF3},
    {"F4", kExtendedFlag + kScanF4},
    {"F5", kExtendedFlag + kScanF5},
    {"Shift+F5", kExtendedFlag + kScanShiftF5},
    {"Ctrl", kExtendedFlag + kScanCtrl},
    {"Ctrl+Up", kExtendedFlag + kScanCtrlUp},
    {"Ctrl+Down", kExtendedFlag + kScanCtrlDown},
    {"F6", kExtendedFlag + kScanF6},
    {"F7", kExtendedFlag + kScanF7},
    {"F8", kExtendedFlag + kScanF8},
    {"F9", kExtendedFlag + kScanF9},
    {"F10", kExtendedFlag + kScanF10},
    {"F11", kExtendedFlag + kScanF11},
    {"F12", kExtendedFlag + kScanF12},
};

bool same_name(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Equal only when both ran out together, so "Ctrl" does not match "Ctrl+Up".
    return i == a.size() && !b[i];
}

bool parse_number(const std::string& s, long lo, long hi, long& out) {
    // The length limit bounds the value at 999999999, which fits a 32-bit long, so no overflow
    // check is needed in the loop. Leading zeros count towards the nine characters, and so does
    // the minus sign.
    if (s.empty() || s.size() > 9) return false;
    long v = 0;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        i = 1;
        if (s.size() == 1) return false;
    }
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) {
        // Only a # that begins a word starts a comment; "shot a#b.png" keeps its file name whole.
        if (w[0] == '#') break;  // a trailing comment
        out.push_back(w);
    }
    return out;
}

// Compares plain characters, so the result does not depend on the locale and bytes from 0x80 up
// need no cast.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The length of the well-formed UTF-8 sequence at s[i] (no overlong forms, no surrogates, nothing past
// U+10FFFF), or 0.
std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    // Some first bytes narrow this range. ED allows at most 9F, so ED A0 80, a surrogate, gives 0;
    // E0 needs at least A0, so the overlong E0 80 80 does too.
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 == 0xE0) n = 3, lo = 0xA0;
    // NOLINTNEXTLINE(bugprone-branch-clone): one branch a row of the table of well-formed sequences
    else if (b0 >= 0xE1 && b0 <= 0xEC) n = 3;
    else if (b0 == 0xED) n = 3, hi = 0x9F;
    else if (b0 >= 0xEE && b0 <= 0xEF) n = 3;
    else if (b0 == 0xF0) n = 4, lo = 0x90;
    else if (b0 >= 0xF1 && b0 <= 0xF3) n = 4;
    else if (b0 == 0xF4) n = 4, hi = 0x8F;
    else return 0;
    // A sequence cut off by the end of the text counts as malformed, and the loop below never
    // reads past it.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return 0;
    }
    return n;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8_sequence(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// A bad line as an error message shows it: at most 80 characters, control codes and bytes that are no
// UTF-8 as \xNN, so the message is one line of text whatever the script held.
std::string shown_line(std::string_view raw) {
    constexpr int kShown = 80;
    static const char* hex = "0123456789abcdef";
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < raw.size(); ++chars) {
        // Tested before a character is taken, so a line of exactly 80 is shown whole and the dots
        // appear only when an 81st follows.
        if (chars == kShown) return out + "...";
        const auto b = static_cast<unsigned char>(raw[i]);
        const std::size_t n = utf8_sequence(raw, i);
        // A bad byte is consumed alone, so decoding can pick up again at the next one. A tab
        // becomes \x09 and counts as one of the 80 characters although it prints as four.
        if (n == 0 || b < 32 || b == 127) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
            ++i;
        } else {
            out.append(raw.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Checks one line and adds its command (if any) to `out`; false with `error` set when malformed.
bool parse_line(std::string_view raw, int line_no, Script& out, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line_no) + ": " + why + ": " + shown_line(raw);
        return false;
    };
    // The CR goes before the length test, so a line of the full permitted length is accepted with
    // either line ending.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.size() > kMaxScriptLineBytes) return fail("longer than 64 KiB");
    if (!valid_utf8(raw)) return fail("not UTF-8");
    std::size_t start = 0;
    while (start < raw.size() && is_space(raw[start])) ++start;
    // Blank and comment lines succeed without adding a command; the caller has still counted them,
    // so later line numbers stay right.
    if (start == raw.size() || raw[start] == '#') return true;
    const std::string_view body = raw.substr(start);
    std::size_t sp = 0;
    while (sp < body.size() && !is_space(body[sp])) ++sp;
    // With no blank after the verb, sp becomes npos, which the tests below read as "no argument".
    if (sp == body.size()) sp = std::string_view::npos;
    const std::string_view verb = body.substr(0, sp);
    ScriptCommand cmd{};
    cmd.line = line_no;
    std::string codes;
    if (verb == "type") {
        if (sp == std::string_view::npos || sp + 1 >= body.size()) return fail("type needs a text");
        cmd.kind = ScriptCommand::Kind::type;
        // Only the one blank after the verb is dropped. The rest is typed as it stands, including
        // trailing blanks and any #.
        const std::string_view t = body.substr(sp + 1);
        codes = utf8_to_kamenicky(t);
        std::size_t n = 0;
        for (std::size_t i = 0; i < t.size(); ++n) utf8_next(t, i);
        // Compares codes with decoded characters; a different count means the text cannot be typed
        // one code per character.
        if (codes.size() != n) return fail("a character of the text has no key");
        cmd.codes = codes;
        out.add(cmd);
        return true;
    }
    const std::vector<std::string> w = words(body);
    auto expect = [&](std::size_t n) { return w.size() == n; };
    long a = 0, b = 0;
    if (verb == "key") {
        // The argument is taken as it stands first, so that "key #" is the key '#'.
        std::string arg = sp == std::string_view::npos ? std::string() : std::string(body.substr(sp + 1));
        while (!arg.empty() && is_space(arg.back())) arg.pop_back();
        codes = key_codes(arg);
        // The whole argument of "key Up # menu" names no key, so the words are tried, where the
        // comment is already cut off and w[1] is Up. "key Up Down" has three words and fails.
        if (codes.empty() && w.size() >= 2) {
            if (w.size() > 2) return fail("key needs one key name");
            codes = key_codes(w[1]);
        }
        if (arg.empty()) return fail("key needs a key name");
        if (codes.empty()) return fail("unknown key");
        cmd.kind = ScriptCommand::Kind::key;
        cmd.codes = codes;
    } else if (verb == "wait") {
        if (!expect(2) || !parse_number(w[1], 0, 86400000, a)) return fail("wait needs milliseconds");
        cmd.kind = ScriptCommand::Kind::wait;
        cmd.ms = a;
    } else if (verb == "mouse" || verb == "click") {
        if (!expect(3) || !parse_number(w[1], -100000, 100000, a) || !parse_number(w[2], -100000, 100000, b))
            return fail(std::string(verb) + " needs X and Y");
        cmd.kind = verb == "mouse" ? ScriptCommand::Kind::mouse : ScriptCommand::Kind::click;
        cmd.x = static_cast<int>(a);
        cmd.y = static_cast<int>(b);
    } else if (verb == "press" || verb == "release" || verb == "close") {
        if (!expect(1)) return fail(std::string(verb) + " takes nothing");
        cmd.kind = verb == "press"     ? ScriptCommand::Kind::press
                   : verb == "release" ? ScriptCommand::Kind::release
                                       : ScriptCommand::Kind::close;
    } else if (verb == "shot") {
        if (!expect(2)) return fail("shot needs a file name");
        cmd.kind = ScriptCommand::Kind::shot;
        cmd.path = w[1];
    } else {
        return fail("unknown command");
    }
    out.add(cmd);
    return true;
}

// Writes seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes AC
// 02: 300 & 7F is 2C, marked with 80, and 300 >> 7 is 2. Values below 128 take one byte.
void put_number(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Reverses put_number: AC 02 gives 2C + (2 << 7) = 300. The position must be at the first byte of
// a number that put_number wrote, and is left just after its last byte.
std::uint64_t get_number(std::string_view data, std::size_t& at) {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(data[at++]);
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (b < 0x80) return v;
    }
}

// Folds the sign into the lowest bit so that small negative numbers stay short: 3 becomes 6 and -3
// becomes 5. Cast directly, a negative int would take ten bytes. Adding 1 before negating keeps
// the lowest int from overflowing.
std::uint64_t zigzag(int v) {
    return v < 0 ? (static_cast<std::uint64_t>(-(v + 1)) << 1) | 1 : static_cast<std::uint64_t>(v) << 1;
}
// An odd value was negative: 5 >> 1 is 2, and -2 - 1 gives -3.
int unzigzag(std::uint64_t v) { return (v & 1) ? -static_cast<int>(v >> 1) - 1 : static_cast<int>(v >> 1); }

// The length goes first, so the bytes may hold any value, zero included, and need no terminator.
void put_bytes(std::string& out, std::string_view bytes) {
    put_number(out, bytes.size());
    out.append(bytes);
}

std::string_view get_bytes(std::string_view data, std::size_t& at) {
    const std::size_t n = static_cast<std::size_t>(get_number(data, at));
    // This is a view into data, not a copy, so it must be copied before data changes; Script::read
    // does so by assigning it to a string.
    const std::string_view bytes = data.substr(at, n);
    at += n;
    return bytes;
}

}  // namespace

std::string key_codes(const std::string& name) {
    std::size_t i = 0;
    if (!name.empty()) {
        const char32_t c = utf8_next(name, i);
        // Holds when the decoded character used up the whole name. The answer is then final: a
        // character without a code gives an empty result and the table is not searched.
        if (i == name.size() && c != 0xFFFD) {
            const int code = kamenicky_from_unicode(c);
            if (code > 0) return std::string(1, static_cast<char>(code));
            return {};
        }
    }
    for (const NamedKey& k : kNamedKeys) {
        if (!same_name(name, k.name)) continue;
        if (k.code >= kExtendedFlag)
            return std::string{static_cast<char>(kExtendedKey), static_cast<char>(k.code - kExtendedFlag)};
        return std::string(1, static_cast<char>(k.code));
    }
    return {};
}

void Script::add(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    data_ += static_cast<char>(c.kind);
    put_number(data_, static_cast<std::uint64_t>(c.line - last_line_));
    last_line_ = c.line;
    switch (c.kind) {
    case K::key:
    case K::type: put_bytes(data_, c.codes); break;
    case K::shot: put_bytes(data_, c.path); break;
    case K::wait: put_number(data_, static_cast<std::uint64_t>(c.ms)); break;
    case K::mouse:
    case K::click:
        put_number(data_, zigzag(c.x));
        put_number(data_, zigzag(c.y));
        break;
    // These kinds carry no data, so their record ends after the line number.
    case K::press:
    case K::release:
    case K::close: break;
    }
    ++count_;
}

ScriptCommand Script::read(Cursor& at) const {
    using K = ScriptCommand::Kind;
    ScriptCommand c;
    c.kind = static_cast<K>(data_[at.offset++]);
    // The cursor carries the running line number, because a record holds only the difference. It
    // must therefore pass through the records from the first one on, without skipping.
    at.line += static_cast<int>(get_number(data_, at.offset));
    c.line = at.line;
    switch (c.kind) {
    case K::key:
    case K::type: c.codes = get_bytes(data_, at.offset); break;
    case K::shot: c.path = get_bytes(data_, at.offset); break;
    case K::wait: c.ms = static_cast<long>(get_number(data_, at.offset)); break;
    case K::mouse:
    case K::click:
        c.x = unzigzag(get_number(data_, at.offset));
        c.y = unzigzag(get_number(data_, at.offset));
        break;
    case K::press:
    case K::release:
    case K::close: break;
    }
    return c;
}

// Records differ in length and have no index, so this decodes from the start: i = 2 reads three
// records and returns the last. The cost grows with i, and i must be below the number of commands.
ScriptCommand Script::operator[](std::size_t i) const {
    Cursor at;
    ScriptCommand c = read(at);
    while (i-- > 0) c = read(at);
    return c;
}

std::string key_name(const std::string& codes) {
    for (const NamedKey& k : kNamedKeys)
        if (key_codes(k.name) == codes) return k.name;
    // Control codes without a table name, and strings longer than one code that matched nothing,
    // have no name.
    if (codes.size() != 1 || static_cast<std::uint8_t>(codes[0]) <= 32) return {};
    std::string name;
    utf8_append(name, unicode_from_kamenicky(static_cast<std::uint8_t>(codes[0])));
    // The name counts only if it leads back to the same codes, so a script written with it presses
    // the same key.
    return key_codes(name) == codes ? name : std::string();
}

ParsedScript parse_script(std::string_view text) {
    ParsedScript out;
    if (text.size() > kMaxScriptBytes) {
        out.error = "larger than 64 MiB";
        return out;
    }
    int line_no = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // Without a newline the rest is the last line and the text becomes empty. A newline at the
        // very end also leaves it empty, so no extra blank line is parsed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!parse_line(raw, ++line_no, out.commands, out.error)) {
            out.commands.clear();
            return out;
        }
    }
    return out;
}

ParsedScript load_script(const std::string& path) {
    ParsedScript out;
    auto fail = [&](const std::string& error) {
        out.commands.clear();
        out.error = error;
        return std::move(out);
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // Opening a directory for reading can succeed and sets no errno, so its error is named
        // here. errno is saved before close, which may change it.
        const int error = fd < 0 || !S_ISDIR(st.st_mode) ? errno : EISDIR;
        if (fd >= 0) ::close(fd);
        return fail("cannot read the script " + path + ": " + std::strerror(error));
    }
    // Turns away an oversized regular file before reading it. A pipe has no such size to test, so
    // the running total below applies the same limit to what is really read.
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxScriptBytes) {
        ::close(fd);
        return fail("script " + path + " is larger than 64 MiB");
    }
    // Read in blocks and taken a line at a time: the whole text is never held.
    std::vector<char> block(64 << 10);
    std::string line;
    std::size_t total = 0;
    int line_no = 0;
    bool bad_read = false;
    int read_error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        // A signal interrupted the read before any data came; it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            bad_read = true;
            read_error = errno;
            break;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        if (total > kMaxScriptBytes) {
            ::close(fd);
            return fail("script " + path + " is larger than 64 MiB");
        }
        std::string_view rest(block.data(), static_cast<std::size_t>(n));
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            line.append(rest.substr(0, end));
            if (line.size() > kMaxScriptLineBytes + 1) {  // the +1 leaves room for a CR before the LF
                ::close(fd);
                return fail("script " + path + ", line " + std::to_string(line_no + 1) +
                            ": longer than 64 KiB");
            }
            // The line goes on in the next block. What was gathered stays in line and the next
            // read appends to it, so a character split between blocks is whole again before it is
            // checked.
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            if (!parse_line(line, ++line_no, out.commands, out.error)) {
                ::close(fd);
                // The error already begins with "line N: ", so the path is just put in front.
                return fail("script " + path + ", " + out.error);
            }
            line.clear();
        }
    }
    ::close(fd);
    // Reported before the leftover text is looked at, so a line cut short by a failed read is not
    // parsed as if it were complete.
    if (bad_read) return fail("cannot read the script " + path + ": " + std::strerror(read_error));
    // A last line without a newline is still waiting here.
    if (!line.empty() && !parse_line(line, ++line_no, out.commands, out.error))
        return fail("script " + path + ", " + out.error);
    return out;
}

}  // namespace platform
