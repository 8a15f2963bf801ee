#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// Text is UTF-8 inside the program and UTF-16 at the Windows API. Invalid
// sequences become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace corvamap
