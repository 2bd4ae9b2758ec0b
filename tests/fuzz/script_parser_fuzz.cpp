// Any bytes as a script: the parser either names a line it refuses or gives commands that hold only
// what the driver can run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "platform/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const platform::ParsedScript parsed = platform::parse_script(text);
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.error.rfind("line ", 0) == 0);
        FUZZ_CHECK(parsed.commands.empty());
        return 0;
    }
    using K = platform::ScriptCommand::Kind;
    int line = 0;
    std::size_t count = 0;
    for (platform::Script::Cursor at; !parsed.commands.at_end(at); ++count) {
        const platform::ScriptCommand c = parsed.commands.read(at);
        FUZZ_CHECK(c.line >= line && c.line >= 1);
        line = c.line;
        if (c.kind == K::key || c.kind == K::type) FUZZ_CHECK(!c.codes.empty());
        if (c.kind == K::key) FUZZ_CHECK(c.codes.size() == 1 || (c.codes.size() == 2 && c.codes[0] == '\0'));
        if (c.kind == K::wait) FUZZ_CHECK(c.ms >= 0);
        if (c.kind == K::shot) FUZZ_CHECK(!c.path.empty());
    }
    FUZZ_CHECK(count == parsed.commands.size());
    return 0;
}
