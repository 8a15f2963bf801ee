#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace corvamap {

// The grid's number forms and line end. Each writes at `out` and returns
// the end; no terminator, never locale dependent.

// Ends every grid line, the last one included.
inline constexpr std::string_view kLineEnd = "\r\n";

inline char* EndLine(char* out) {
  std::memcpy(out, kLineEnd.data(), kLineEnd.size());
  return out + kLineEnd.size();
}

inline constexpr std::size_t kFloatFormWidth = 23;
inline constexpr std::size_t kCountFormWidth = 8;
inline constexpr std::size_t kMaxIntegerFormLength = 11;  // "-2147483648"

// The longest grid line: a header line of two float forms.
inline constexpr std::size_t kLongestLine = 2 * kFloatFormWidth + 1 + kLineEnd.size();

// Decimal digits, a minus sign when negative; no padding.
char* WriteIntegerForm(char* out, std::int32_t value);

// Right-aligned in 8 characters; a longer number is written whole.
char* WriteCountForm(char* out, std::int32_t value);

// Exactly 23 characters: sign position, d.dddddddddddddd, "E", the
// exponent's sign and 4 digits. The digits are the value rounded to nearest
// at 18 significant digits, then half up to 15. NaN and infinities are
// "Nan", "+Inf" and "-Inf" right-aligned.
char* WriteFloatForm(char* out, double value);

}  // namespace corvamap
