/*
 * Converts a number in decimal steps: eighteen digits first, then the wanted precision, then a
 * layout in fixed or scientific notation. FormatG takes the sign off beforehand and puts it back
 * last, so the helpers work on magnitudes. NaN, infinities and zero return early, as the helpers
 * need at least one digit that survives the trimming of zeros.
 */
#include "controls/format_g.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers/eighteen_digits.h"

namespace corvamap {

namespace {

constexpr int kMinPrecision = 2;
constexpr int kMaxPrecision = kRoundingDigits;
constexpr int kLowestFixedExponent = -3;

// |value| = 0.digits × 10^exponent, digits without trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

int EffectivePrecision(std::optional<int> given) {
  // A precision above the limit falls back to 15 instead of being cut to the limit, while 0 and 1
  // rise to 2.
  if (!given || *given > kMaxPrecision) return kDefaultGPrecision;
  return std::max(*given, kMinPrecision);
}

Decimal EighteenDigits(long double magnitude) {
  const TEighteenDigits rounded = RoundToEighteenDigits(magnitude);
  // One is added because Decimal puts the point before its first digit: 2.5 is digits "25" with
  // exponent 1.
  return {std::string(rounded.Digits.begin(), rounded.Digits.end()), rounded.Exponent + 1};
}

// Rounds half away from zero to `precision` digits, then drops trailing zeros.
void RoundTo(Decimal& decimal, std::size_t precision) {
  std::string& digits = decimal.digits;
  // Has to be read before the resize below cuts off the deciding digit.
  const bool up = precision < digits.size() && digits[precision] >= '5';
  digits.resize(std::min(digits.size(), precision));
  // Carries leftwards through nines. With precision 3, 999.6 is cut to "999", becomes "000", gains
  // a leading 1 and moves from exponent 3 to 4.
  for (std::size_t i = digits.size(); up && i > 0; --i) {
    char& digit = digits[i - 1];
    if (digit != '9') {
      ++digit;
      break;
    }
    digit = '0';
    if (i == 1) {
      digits.insert(digits.begin(), '1');
      ++decimal.exponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
}

std::string Fixed(const Decimal& decimal, std::string_view separator) {
  const std::string& digits = decimal.digits;
  const int exponent = decimal.exponent;
  // 0.00025 has digits "25" and exponent -3, so three zeros go between the separator and the
  // digits.
  if (exponent <= 0) {
    return "0" + std::string(separator) + std::string(static_cast<std::size_t>(-exponent), '0') +
           digits;
  }
  const auto whole = static_cast<std::size_t>(exponent);
  std::string text = digits.substr(0, whole);
  // Puts back the zeros that rounding trimmed: "12" with exponent 4 becomes "1200".
  text.resize(whole, '0');
  if (digits.size() > whole) {
    text += separator;
    text += digits.substr(whole);
  }
  return text;
}

std::string Scientific(const Decimal& decimal, std::string_view separator) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) {
    text += separator;
    text += decimal.digits.substr(1);
  }
  return text + "E" + std::to_string(decimal.exponent - 1);
}

}  // namespace

std::string FormatG(long double value, std::optional<int> precision, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  const int digits = EffectivePrecision(precision);
  Decimal decimal = EighteenDigits(std::fabs(value));
  RoundTo(decimal, static_cast<std::size_t>(digits));
  // Tested after rounding, which can raise the exponent: with precision 3, 999.6 has reached
  // exponent 4 and prints as "1E3". At the low end 0.0001 stays fixed and 0.00001 becomes "1E-5".
  const bool fixed = decimal.exponent >= kLowestFixedExponent && decimal.exponent <= digits;
  const std::string magnitude = fixed ? Fixed(decimal, separator) : Scientific(decimal, separator);
  return value < 0 ? "-" + magnitude : magnitude;
}

}  // namespace corvamap
