#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// Names are UTF-8 inside the program and UTF-16 in Windows' calls.
std::wstring Utf16Of(std::string_view utf8);
std::string Utf8Of(std::wstring_view utf16);

}  // namespace corvamap
