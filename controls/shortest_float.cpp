/*
 * Lets std::to_chars, which without a precision gives the shortest text that round-trips, write
 * the number, then replaces its point and its exponent letter.
 */
#include "controls/shortest_float.h"

#include <array>
#include <charconv>

namespace corvamap {

std::string ShortestFloatText(long double value, std::string_view separator) {
  std::array<char, 64> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  std::string text;
  for (const char* c = digits.data(); c != end; ++c) {
    if (*c == '.') {
      text += separator;
    } else {
      text += *c == 'e' ? 'E' : *c;
    }
  }
  return text;
}

}  // namespace corvamap
