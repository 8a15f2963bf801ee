#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvamap {

// `text` for a message: each control byte written as \xNN, so that a NUL
// from a file does not end the message and a carriage return does not
// overwrite it. Other bytes stay, as a terminal shows UTF-8.
std::string VisibleText(std::string_view text);

// VisibleText, line feeds kept: a message of several lines.
std::string VisibleLines(std::string_view text);

// Outside text longer than this is cut short in a message.
inline constexpr std::size_t kLongestQuote = 80;

// VisibleText of at most the first `most` bytes (never half a UTF-8
// character), "..." added when cut: outside text quoted in a message.
std::string ShortVisibleText(std::string_view text, std::size_t most = kLongestQuote);

}  // namespace corvamap
