#include "engine/numbers/locale_float.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/decimal_separator.h"
#include "engine/base/errors.h"
#include "engine/numbers/digits.h"

namespace corvamap {

namespace {

std::string& Separator() {
  static std::string separator = ".";
  return separator;
}

// Exponent digits are read only while the exponent is below this; a digit
// left after that makes the text invalid.
constexpr int kExponentDigitLimit = 500;

// The number rewritten in the C form that std::from_chars reads, or nothing
// when the text breaks the syntax.
std::optional<std::string> Normalize(std::string_view text, std::string_view separator) {
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  while (at(i) == ' ') ++i;
  std::string out;
  if (at(i) == '+' || at(i) == '-') {
    if (at(i) == '-') out += '-';
    ++i;
  }
  const std::size_t mantissaStart = out.size();
  bool seen = false;
  while (IsDigit(at(i))) out += text[i++], seen = true;
  if (!separator.empty() && text.substr(i, separator.size()) == separator) {
    i += separator.size();
    out += '.';
    seen = true;
    while (IsDigit(at(i))) out += text[i++];
  }
  if (!seen) return std::nullopt;
  if (out.size() == mantissaStart || out.substr(mantissaStart) == ".") out += '0';
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    const bool negative = at(i) == '-';
    if (at(i) == '+' || at(i) == '-') ++i;
    int exponent = 0;
    while (IsDigit(at(i))) {
      if (exponent >= kExponentDigitLimit) return std::nullopt;
      exponent = exponent * 10 + (text[i++] - '0');
    }
    out += negative ? "e-" : "e";
    out += std::to_string(exponent);
  }
  while (at(i) == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  return out;
}

// Some C++ libraries (MinGW's) read a long double only within a double's
// range; their strtold reads all of it. `text` is in the C form.
std::optional<long double> BeyondDoubleRange(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long double value = std::strtold(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

long double ParseFloat(std::string_view text, std::string_view separator) {
  const auto normalized = Normalize(text, separator);
  long double value = 0;
  if (normalized) {
    const char* end = normalized->data() + normalized->size();
    const auto [ptr, ec] = std::from_chars(normalized->data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
    if (ec == std::errc::result_out_of_range) {
      if (const auto wide = BeyondDoubleRange(*normalized)) return *wide;
    }
  }
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace

void TakeDecimalSeparatorFromEnvironment() {
  if (std::string separator = EnvironmentDecimalSeparator(); !separator.empty()) {
    Separator() = std::move(separator);
  }
}

void SetDecimalSeparator(std::string separator) {
  Separator() = std::move(separator);
}

const std::string& DecimalSeparator() {
  return Separator();
}

long double ParseLocaleFloat(std::string_view text) {
  return ParseFloat(text, Separator());
}

long double ParsePointFloat(std::string_view text) {
  return ParseFloat(text, ".");
}

long double ParseTypedFloat(std::string_view text) {
  try {
    return ParseLocaleFloat(text);
  } catch (const EConvertError&) {
    if (Separator() != ".") {
      try {
        return ParsePointFloat(text);
      } catch (const EConvertError&) {
        // the locale's error is the one to report
      }
    }
    throw;
  }
}

double StoreDouble(long double value) {
  // Halfway between the largest double and the next power of two: from here
  // on a finite value rounds to infinity.
  const long double overflowFrom = std::ldexp(2.0L - std::ldexp(1.0L, -53), 1023);
  if (std::isfinite(value) && std::fabs(value) >= overflowFrom) throw EOverflow();
  return static_cast<double>(value);
}

}  // namespace corvamap
