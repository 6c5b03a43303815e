#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// The program speaks UTF-8; the wide functions of Windows take UTF-16.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace platform::win32
