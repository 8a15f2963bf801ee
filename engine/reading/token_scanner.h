#pragma once

#include <cstddef>
#include <string_view>

namespace corvamap {

// Numbers in text are runs of non-blanks; every character up to the space
// is a blank, line ends and tabs included.
inline constexpr unsigned char kLastBlank = 32;

inline bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= kLastBlank;
}

// Skips the blanks of `text` from `at`, then takes the run of non-blanks
// there, at most maxLength long, and leaves `at` just after it. The rest of
// a longer run is the next token. Empty when only blanks are left. Both the
// text-file reader and the ASCII image's block parser cut tokens with it.
inline std::string_view ScanToken(std::string_view text, std::size_t& at, std::size_t maxLength) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && at - start < maxLength && !IsBlank(text[at])) ++at;
  return text.substr(start, at - start);
}

}  // namespace corvamap
