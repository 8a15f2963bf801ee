/*
 * Walks the format once, copying literal text and handing the one conversion to FormatG.
 * ReadConversion shares the loop's index and leaves it on the conversion letter, so the loop's own
 * increment resumes just after it. A malformed, second or absent conversion raises an
 * EConvertError that quotes the whole format.
 */
#include "controls/float_format.h"

#include <algorithm>
#include <optional>

#include "controls/format_g.h"
#include "engine/base/errors.h"
#include "engine/numbers/digits.h"

namespace corvamap {

namespace {

// Precisions beyond any meaningful one read as this, which "%g" then ignores.
constexpr int kPrecisionCeiling = 1000;

EConvertError InvalidFormat(std::string_view format) {
  return EConvertError("Format '" + std::string(format) +
                       "' invalid or incompatible with argument");
}

// Reads the conversion after a "%" at `at`, leaving `at` on its last character.
std::optional<int> ReadConversion(std::string_view format, std::size_t& at) {
  auto current = [&] { return at < format.size() ? format[at] : '\0'; };
  std::optional<int> precision;
  if (current() == '.') {
    precision = 0;
    for (++at; IsDigit(current()); ++at) {
      // Clamping at each digit keeps the product far from overflow: "%.99999g" reads as 9, 99,
      // 999, 1000, 1000.
      precision = std::min(*precision * 10 + (current() - '0'), kPrecisionCeiling);
    }
  }
  if (current() != 'g' && current() != 'G') throw InvalidFormat(format);
  return precision;
}

}  // namespace

std::string FormatFloat(std::string_view format, long double value, std::string_view separator) {
  std::string text;
  bool converted = false;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      // The index moves on even when no second "%" follows; after a lone "%" at the end,
      // ReadConversion then sees '\0' and throws.
      text += format[at];
    } else if (++at < format.size() && format[at] == '%') {
      text += '%';
    } else {
      if (converted) throw InvalidFormat(format);
      text += FormatG(value, ReadConversion(format, at), separator);
      converted = true;
    }
  }
  if (!converted) throw InvalidFormat(format);
  return text;
}

}  // namespace corvamap
