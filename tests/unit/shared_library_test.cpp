// Libraries loaded at run time: a function of one that is there can be called, and a missing library or
// function is said in the system's words rather than stopping the program.
#include <gtest/gtest.h>

#include "platform/shared_library.h"

namespace {

#ifdef _WIN32
constexpr const char* kMathLibrary = "msvcrt.dll";  // the C runtime every Windows has
#else
constexpr const char* kMathLibrary = "libm.so.6";
#endif

}  // namespace

TEST(SharedLibrary, BindsAFunctionOfALibraryThatIsThere) {
    platform::SharedLibrary libm(kMathLibrary);
    ASSERT_TRUE(libm.loaded()) << libm.error();
    double (*square_root)(double) = nullptr;
    ASSERT_TRUE(libm.bind(square_root, "sqrt")) << libm.error();
    EXPECT_EQ(square_root(6.25), 2.5);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsSaidNotFatal) {
    platform::SharedLibrary missing("libkorvel-nonexistent.so.9");
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("libkorvel-nonexistent.so.9"), std::string::npos) << missing.error();
#ifdef _WIN32
    // A soname stands for the DLL a mingw build of that library has.
    EXPECT_NE(missing.error().find("libkorvel-nonexistent-9.dll"), std::string::npos) << missing.error();
#endif
    void (*fn)() = nullptr;
    EXPECT_FALSE(missing.bind(fn, "anything"));

    platform::SharedLibrary libm(kMathLibrary);
    EXPECT_FALSE(libm.bind(fn, "korvel_no_such_function"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(libm.error().find("korvel_no_such_function"), std::string::npos) << libm.error();
}
