#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// Applies a format string to one floating-point value: literal text, "%%"
// for a percent sign and exactly one "%g" conversion, optionally with a
// precision ("%.8g"). Raises EConvertError for any other format.
std::string FormatFloat(std::string_view format, long double value, std::string_view separator);

}  // namespace corvamap
