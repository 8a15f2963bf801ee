/*
 * Turns numbers into the fixed text forms of the grid without terminators. Floats are first
 * reduced to 18 decimal digits, then rounded on the characters to 15 and laid out by hand;
 * integers go through to_chars, and counts are padded on top of that.
 */
#include "engine/writing/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/numbers/eighteen_digits.h"

namespace corvamap {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kExponentDigits = 4;

// The text must not be longer than the width, or the unsigned subtraction wraps.
char* WriteRightAligned(char* out, const char* text, std::size_t width) {
  const std::size_t length = std::strlen(text);
  std::memset(out, ' ', width - length);
  std::memcpy(out + width - length, text, length);
  return out + width;
}

// Rounds the 18 digits half up to 15 in place; returns true when the
// rounding carried out of the leading digit.
bool RoundHalfUpTo15(char* digits) {
  // The first dropped digit alone decides: a tail of 499 rounds down, 500 rounds up.
  if (digits[kSignificantDigits] < '5') return false;
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // All fifteen digits were 9 and are now 0, so 9.99... becomes 1.00... and the caller raises the
  // exponent by one.
  digits[0] = '1';
  return true;
}

}  // namespace

char* WriteIntegerForm(char* out, std::int32_t value) {
  const auto [end, ec] = std::to_chars(out, out + kMaxIntegerFormLength, value);
  (void)ec;
  return end;
}

char* WriteCountForm(char* out, std::int32_t value) {
  char digits[kMaxIntegerFormLength + 1];
  *WriteIntegerForm(digits, value) = '\0';
  const std::size_t length = std::strlen(digits);
  // 12345678 already fills the width and is copied as it is, while 42 gets six leading spaces.
  if (length >= kCountFormWidth) {
    std::memcpy(out, digits, length);
    return out + length;
  }
  return WriteRightAligned(out, digits, kCountFormWidth);
}

char* WriteFloatForm(char* out, double value) {
  if (std::isnan(value)) return WriteRightAligned(out, "Nan", kFloatFormWidth);
  if (std::isinf(value))
    return WriteRightAligned(out, value > 0 ? "+Inf" : "-Inf", kFloatFormWidth);

  TEighteenDigits decimal{};
  decimal.Digits.fill('0');
  // Zero skips the conversion and keeps the '0' digits; its sign is still written, so negative
  // zero shows a minus.
  if (value != 0) {
    decimal = RoundToEighteenDigits(std::fabs(value));
    if (RoundHalfUpTo15(decimal.Digits.data())) ++decimal.Exponent;
  }
  const char* digits = decimal.Digits.data();
  const int exponent = decimal.Exponent;

  *out++ = std::signbit(value) ? '-' : ' ';
  *out++ = digits[0];
  *out++ = '.';
  std::memcpy(out, digits + 1, kSignificantDigits - 1);
  out += kSignificantDigits - 1;
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  // Filled from the right, so an exponent of -45 gives 5, 4, 0, 0 and reads "0045" after the sign.
  for (int i = kExponentDigits - 1; i >= 0; --i, magnitude /= 10)
    out[i] = static_cast<char>('0' + magnitude % 10);
  return out + kExponentDigits;
}

}  // namespace corvamap
