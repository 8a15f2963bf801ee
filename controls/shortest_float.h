#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// The shortest text that reads back as exactly `value`, written with
// `separator` and an upper-case exponent: "84.857079", "1E+20".
std::string ShortestFloatText(long double value, std::string_view separator);

}  // namespace corvamap
