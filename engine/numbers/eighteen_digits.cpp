/*
 * Gets digits and exponent by printing in scientific form and picking the text apart by position.
 */
#include "engine/numbers/eighteen_digits.h"

#include <charconv>
#include <cstring>

namespace corvamap {

namespace {

template <typename Real>
TEighteenDigits RoundTo18(Real magnitude) {
  // "d.ddddddddddddddddde+XX"
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                  std::chars_format::scientific, kRoundingDigits - 1)
                        .ptr;
  TEighteenDigits rounded{};
  rounded.Digits[0] = text[0];
  std::memcpy(rounded.Digits.data() + 1, text + 2, kRoundingDigits - 1);
  // The sign stands at index 20, after 18 digits, the point and the 'e'. from_chars refuses a plus
  // but needs the minus: 1500 ends in "e+03" and gives Exponent 3.
  const char* exponentSign = text + kRoundingDigits + 2;
  std::from_chars(exponentSign + (*exponentSign == '+' ? 1 : 0), end, rounded.Exponent);
  return rounded;
}

}  // namespace

TEighteenDigits RoundToEighteenDigits(double magnitude) {
  return RoundTo18(magnitude);
}

TEighteenDigits RoundToEighteenDigits(long double magnitude) {
  return RoundTo18(magnitude);
}

}  // namespace corvamap
