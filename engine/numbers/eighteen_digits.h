#pragma once

#include <array>

namespace corvamap {

inline constexpr int kRoundingDigits = 18;

// A magnitude correctly rounded to 18 significant digits, d.ddd... times
// ten to the Exponent: the first stage of every decimal form the program
// shows, the grid's float form and the edits' "%g" alike.
struct TEighteenDigits {
  std::array<char, kRoundingDigits> Digits;  // '0' to '9', the first nonzero
  int Exponent;
};

// For a positive finite magnitude.
TEighteenDigits RoundToEighteenDigits(double magnitude);
TEighteenDigits RoundToEighteenDigits(long double magnitude);

}  // namespace corvamap
