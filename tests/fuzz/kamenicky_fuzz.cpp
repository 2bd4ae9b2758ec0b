// Any bytes through the code page conversions: every Kamenický string goes to UTF-8 and back
// unchanged, and UTF-8 of any shape (broken, overlong, unknown characters) converts without reading
// past its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/kamenicky.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = platform::kamenicky_to_utf8(bytes);
    FUZZ_CHECK(platform::utf8_to_kamenicky(utf8) == bytes);
    const std::string kamenicky = platform::utf8_to_kamenicky(bytes);
    FUZZ_CHECK(kamenicky.size() <= bytes.size());
    // What came out of arbitrary UTF-8 is a fixed point of the round trip too.
    FUZZ_CHECK(platform::utf8_to_kamenicky(platform::kamenicky_to_utf8(kamenicky)) == kamenicky);
    std::size_t i = 0, n = 0;
    while (i < bytes.size()) {
        const std::size_t before = i;
        platform::utf8_next(bytes, i);
        FUZZ_CHECK(i > before && i <= bytes.size());
        ++n;
    }
    FUZZ_CHECK(n <= bytes.size());
    return 0;
}
