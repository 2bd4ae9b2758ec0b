// Windows only: its wide-character API takes UTF-16, the game's names are UTF-8; and its own error
// codes, which the game reports as the C library's error numbers.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Empty when `utf8` is not UTF-8 (or is empty).
std::wstring wide_of(std::string_view utf8);
std::string utf8_of(std::wstring_view wide);
// The error number that stands for a GetLastError() code.
int errno_of_windows_error(unsigned long code);

}  // namespace platform
