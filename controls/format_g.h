#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvamap {

inline constexpr int kDefaultGPrecision = 15;

// The "%g" conversion of `value` with `precision` significant digits (15
// when none is given or above 18, at least 2), written with `separator`:
// fixed notation for decimal exponents from -3 up to the precision,
// otherwise "d.dddE-x". Trailing zeros are dropped; zero is "0".
std::string FormatG(long double value, std::optional<int> precision, std::string_view separator);

}  // namespace corvamap
