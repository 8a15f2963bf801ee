#pragma once

#include <cstdint>
#include <string_view>

namespace corvamap {

inline constexpr std::size_t kIntegerTokenLength = 32;
inline constexpr std::size_t kRealTokenLength = 64;

// Integer token: decimal with an optional sign, in the 32-bit range, or
// hexadecimal after "$", "x", "X", "0x" or "0X" with at most 8 significant
// digits taken as two's complement. False when the token breaks the syntax.
bool ConvertIntegerToken(std::string_view token, std::int32_t& value);

enum class TRealTokenResult { Ok, Invalid, Overflow };

// Real token: an optional sign, digits, an optional "." and digits (all may
// be missing: the mantissa is then 0), an optional exponent with at least
// one digit; "." is always the separator. Converted correctly rounded
// straight to the field's width; too small a magnitude becomes zero.
TRealTokenResult ConvertRealToken(std::string_view token, double& value);
TRealTokenResult ConvertRealToken(std::string_view token, float& value);

}  // namespace corvamap
