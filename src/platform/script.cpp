/*
 * Turns script text into commands, checking it line by line, and translates between key names and
 * key-buffer codes in both directions. parse_script stops at the first bad line and then returns
 * an error and no commands, so a caller gets the whole script or nothing of it. Key arguments go
 * through key_codes and typed text through the Kamenicky conversion. key_name inverts key_codes
 * and calls it to check its own answer.
 */
#include "platform/script.h"

#include <cctype>
#include <sstream>

#include "platform/kamenicky.h"

namespace platform {

namespace {

struct NamedKey {
    const char* name;
    int code;  // plain code, or 0x100 + scan code for an extended key
};

// Names here have at least two characters, because key_codes settles a single character before it
// looks in this table. key_name returns the first entry whose codes match.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13},         {"Esc", 27},          {"Backspace", 8},     {"Tab", 9},
    {"Space", 32},         {"Up", 0x100 + 72},   {"Down", 0x100 + 80}, {"Left", 0x100 + 75},
    {"Right", 0x100 + 77}, {"Home", 0x100 + 71}, {"End", 0x100 + 79},  {"PgUp", 0x100 + 73},
    {"PgDn", 0x100 + 81},  {"Ins", 0x100 + 82},  {"Del", 0x100 + 83},  {"F1", 0x100 + 59},
    {"F2", 0x100 + 60},    {"F3", 0x100 + 61},   {"F4", 0x100 + 62},   {"F5", 0x100 + 63},
    {"F6", 0x100 + 64},    {"F7", 0x100 + 65},   {"F8", 0x100 + 66},   {"F9", 0x100 + 67},
    {"F10", 0x100 + 68},   {"F11", 0x100 + 133}, {"F12", 0x100 + 134},
};

bool same_name(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both must end together: "F1" agrees with "F10" for two characters, then fails here because
    // the table name goes on.
    return i == a.size() && !b[i];
}

bool parse_number(const std::string& s, long lo, long hi, long& out) {
    // Nine characters keep the value within 999999999, which fits a 32-bit long, so the sum below
    // cannot overflow. A failed parse leaves out untouched.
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

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) {
        if (w[0] == '#') break;  // a trailing comment
        out.push_back(w);
    }
    return out;
}

}  // namespace

std::string key_codes(const std::string& name) {
    std::size_t i = 0;
    if (!name.empty()) {
        const char32_t c = utf8_next(name, i);
        // True when the name is exactly one character. It is settled here, even when it has no
        // code.
        if (i == name.size() && c != 0xFFFD) {
            const int code = kamenicky_from_unicode(c);
            if (code > 0) return std::string(1, static_cast<char>(code));
            return {};
        }
    }
    for (const NamedKey& k : kNamedKeys) {
        if (!same_name(name, k.name)) continue;
        // An extended key is two codes, a zero and then the scan code: Up is stored as 0x100 + 72
        // and gives 0, 72. The braces build the string from two characters, so the zero does not
        // end it.
        if (k.code >= 0x100) return std::string{'\0', static_cast<char>(k.code - 0x100)};
        return std::string(1, static_cast<char>(k.code));
    }
    return {};
}

std::string key_name(const std::string& codes) {
    // The table goes first, so code 32 comes back as Space and 13 as Enter, not as a bare
    // character that a script line could not carry.
    for (const NamedKey& k : kNamedKeys)
        if (key_codes(k.name) == codes) return k.name;
    if (codes.size() != 1 || static_cast<std::uint8_t>(codes[0]) <= 32) return {};
    std::string name;
    utf8_append(name, unicode_from_kamenicky(static_cast<std::uint8_t>(codes[0])));
    return key_codes(name) == codes ? name : std::string();
}

ParsedScript parse_script(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        out.commands.clear();
        out.error = "line " + std::to_string(line_no) + ": " + why + ": " + raw;
        return out;
    };
    while (std::getline(in, raw)) {
        ++line_no;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        const std::string body = raw.substr(start);
        const std::size_t sp = body.find(' ');
        const std::string verb = body.substr(0, sp);
        ScriptCommand cmd{};
        cmd.line = line_no;
        if (verb == "type") {
            if (sp == std::string::npos || sp + 1 >= body.size()) return fail("type needs a text");
            cmd.kind = ScriptCommand::Kind::type;
            // What follows the single space is kept as it stands, so further blanks and a # are
            // typed too.
            const std::string t = body.substr(sp + 1);
            cmd.codes = utf8_to_kamenicky(t);
            // One code is expected for each decoded character; a different count rejects the line
            // instead of typing a shortened text.
            if (cmd.codes.size() != [&] {
                    std::size_t n = 0, i = 0;
                    while (i < t.size()) utf8_next(t, i), ++n;
                    return n;
                }())
                return fail("a character of the text has no key");
            out.commands.push_back(cmd);
            continue;
        }
        const std::vector<std::string> w = words(body);
        auto expect = [&](std::size_t n) { return w.size() == n; };
        long a = 0, b = 0;
        if (verb == "key") {
            // The argument is taken as it stands first, so that "key #" is the key '#'.
            std::string arg = sp == std::string::npos ? std::string() : body.substr(sp + 1);
            while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) arg.pop_back();
            std::string codes = key_codes(arg);
            // "key Enter # go" is unknown as a whole, so the words are tried: the comment is cut
            // off and w[1] is Enter. A third word is an error.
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
            if (!expect(3) || !parse_number(w[1], -100000, 100000, a) ||
                !parse_number(w[2], -100000, 100000, b))
                return fail(verb + " needs X and Y");
            cmd.kind = verb == "mouse" ? ScriptCommand::Kind::mouse : ScriptCommand::Kind::click;
            cmd.x = static_cast<int>(a);
            cmd.y = static_cast<int>(b);
        } else if (verb == "press" || verb == "release" || verb == "close") {
            if (!expect(1)) return fail(verb + " takes nothing");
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
        out.commands.push_back(cmd);
    }
    return out;
}

}  // namespace platform
