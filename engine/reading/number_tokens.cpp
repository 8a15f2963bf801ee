/*
 * Converts one whole token to a 32-bit integer or a floating-point value, refusing stray
 * characters. Integers go by their prefix to the hexadecimal or the decimal path. Reals try the
 * cheapest route first: ConvertShort for a few plain digits, then SplitReal to check the syntax
 * and collect mantissa and exponent, then ConvertExactly when a single rounding is enough, and
 * std::from_chars for the rest. What SplitReal finds also tells overflow from underflow, which
 * from_chars reports with one and the same error.
 */
#include "engine/reading/number_tokens.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <limits>

#include "engine/numbers/digits.h"

namespace corvamap {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A token without a prefix gives a view whose data() is null, while a bare "$" gives an empty view
// into the token. ConvertIntegerToken relies on that difference, so "$" fails as hexadecimal and
// is not tried as decimal.
std::string_view HexDigitsAfterPrefix(std::string_view token) {
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (token.starts_with(prefix)) return token.substr(prefix.size());
  }
  return {};
}

bool ConvertHex(std::string_view digits, std::int32_t& value) {
  if (digits.empty()) return false;
  std::uint32_t bits = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    // Leading zeros do not count towards the 8 digits, so the shift never pushes out a set bit:
    // "$00000001F" gives 31 and "$FFFFFFFF" gives -1.
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return false;
    bits = (bits << 4) | static_cast<std::uint32_t>(digit);
  }
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool ConvertDecimal(std::string_view token, std::int32_t& value) {
  const bool negative = !token.empty() && token[0] == '-';
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.remove_prefix(1);
  if (token.empty()) return false;
  // The negative side reaches one further: -2147483648 passes, 2147483648 does not. Checking after
  // every digit keeps the 64-bit magnitude from overflowing, however long the token is.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (char c : token) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// What one pass over a real token finds.
struct TRealParts {
  bool negative = false;
  std::string_view number;     // the token without a leading "+"
  std::uint64_t mantissa = 0;  // the first significant digits, as an integer
  int significant = 0;         // how many digits are in `mantissa`
  bool truncated = false;      // more significant digits followed
  long exponent = 0;           // of ten, applied to `mantissa`
  long decimalMagnitude = 0;   // power of ten of the leading nonzero digit, roughly
};

// Any 19-digit number fits in 64 unsigned bits; one of 20 digits may not.
constexpr int kMantissaDigits = 19;
constexpr long kExponentCap = 100000;

// Keeps the number equal to mantissa times ten to the exponent, apart from digits dropped after
// the 19th. "0.0012" gives mantissa 12, exponent -4 and leading -2; "123.4" gives 1234, -1 and 3.
void AddDigit(TRealParts& parts, char c, bool afterPoint, long& leading) {
  const int digit = c - '0';
  if (parts.significant == 0 && digit == 0) {
    if (afterPoint) --leading, --parts.exponent;
    return;
  }
  if (!afterPoint) ++leading;
  if (parts.significant < kMantissaDigits) {
    parts.mantissa = parts.mantissa * 10 + static_cast<std::uint64_t>(digit);
    ++parts.significant;
    if (afterPoint) --parts.exponent;
  } else {
    parts.truncated = parts.truncated || digit != 0;
    if (!afterPoint) ++parts.exponent;
  }
}

bool SplitReal(std::string_view token, TRealParts& parts) {
  std::size_t i = 0;
  // Past the end this gives a zero character, which matches none of the tests below, so the scans
  // stop there without bounds checks of their own.
  auto at = [&](std::size_t k) { return k < token.size() ? token[k] : '\0'; };
  parts.negative = at(0) == '-';
  if (at(0) == '+' || at(0) == '-') ++i;
  parts.number = token.substr(at(0) == '+' ? 1 : 0);
  if (i == token.size()) return false;  // a sign alone
  long leading = 0;                     // digits before the point, or minus the zeros after it
  for (; IsDigit(at(i)); ++i) AddDigit(parts, at(i), false, leading);
  if (at(i) == '.') {
    for (++i; IsDigit(at(i)); ++i) AddDigit(parts, at(i), true, leading);
  }
  long exponent = 0;
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    const bool negativeExponent = at(i) == '-';
    if (at(i) == '+' || at(i) == '-') ++i;
    if (!IsDigit(at(i))) return false;
    for (; IsDigit(at(i)); ++i) {
      // The exponent stops growing below 1000000, so a long one cannot overflow; its remaining
      // digits are still checked and consumed.
      if (exponent < kExponentCap) exponent = exponent * 10 + (at(i) - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != token.size()) return false;
  parts.exponent += exponent;
  parts.decimalMagnitude = leading + exponent;
  return true;
}

// Powers of ten that the type holds exactly, and the longest mantissa it
// holds exactly: with both exact, one multiplication or division rounds
// correctly.
template <typename Real>
struct TExactRange;
template <>
struct TExactRange<float> {
  static constexpr int kDigits = 7;
  static constexpr int kPower = 10;
};
template <>
struct TExactRange<double> {
  static constexpr int kDigits = 15;
  static constexpr int kPower = 22;
};

// 10^0 to 10^kPower: each product along the way is exact in Real.
template <typename Real>
constexpr auto kPowersOfTen = [] {
  std::array<Real, TExactRange<Real>::kPower + 1> powers{};
  Real power = 1;
  for (Real& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// "1.5e10" arrives as mantissa 15 and exponent 9 and becomes 15 * 1e9, rounded once. Outside the
// exact range it returns false and leaves `value` untouched.
template <typename Real>
bool ConvertExactly(const TRealParts& parts, Real& value) {
  if (parts.truncated || parts.significant > TExactRange<Real>::kDigits) return false;
  if (parts.exponent < -TExactRange<Real>::kPower || parts.exponent > TExactRange<Real>::kPower)
    return false;
  const auto mantissa = static_cast<Real>(parts.mantissa);
  const auto& power = kPowersOfTen<Real>[static_cast<std::size_t>(std::abs(parts.exponent))];
  value = parts.exponent < 0 ? mantissa / power : mantissa * power;
  if (parts.negative) value = -value;
  return true;
}

// The usual token, a sign and at most 7 digits with or without a point:
// exact in any float type, so one division rounds it correctly.
template <typename Real>
bool ConvertShort(std::string_view token, Real& value) {
  // Seven digits stay below 2^24, up to which a float holds every integer. Leading zeros count
  // too, so "0.0000001", with 8 digits, takes the longer route.
  constexpr int kMostDigits = 7;
  constexpr Real kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
  const char* p = token.data();
  const char* end = p + token.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  std::uint32_t mantissa = 0;
  int digits = 0, fraction = -1;
  for (; p != end; ++p) {
    if (*p == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (!IsDigit(*p) || ++digits > kMostDigits) return false;
    mantissa = mantissa * 10 + static_cast<std::uint32_t>(*p - '0');
    if (fraction >= 0) ++fraction;
  }
  if (digits == 0) return false;
  value = static_cast<Real>(mantissa);
  // "12.50" has mantissa 1250 and fraction 2, hence 1250 / 100.
  if (fraction > 0) value /= kPowers[fraction];
  if (negative) value = -value;
  return true;
}

template <typename Real>
TRealTokenResult ConvertReal(std::string_view token, Real& value) {
  if (ConvertShort(token, value)) return TRealTokenResult::Ok;
  TRealParts parts;
  if (!SplitReal(token, parts)) return TRealTokenResult::Invalid;
  // No nonzero digit was found, as in "0e999" or ".", so the exponent does not matter; the sign of
  // zero is kept.
  if (parts.significant == 0) {
    value = parts.negative ? -Real{0} : Real{0};
    return TRealTokenResult::Ok;
  }
  if (ConvertExactly(parts, value)) return TRealTokenResult::Ok;
  const char* end = parts.number.data() + parts.number.size();
  const auto [ptr, ec] = std::from_chars(parts.number.data(), end, value);
  if (ec == std::errc::result_out_of_range) {
    // The magnitude tells which end of the range was passed: "1e400" has 401 and overflows,
    // "1e-400" has -399 and becomes zero.
    if (parts.decimalMagnitude > 0) return TRealTokenResult::Overflow;
    value = parts.negative ? -Real{0} : Real{0};
    return TRealTokenResult::Ok;
  }
  if (ec != std::errc() || ptr != end) return TRealTokenResult::Invalid;
  return TRealTokenResult::Ok;
}

}  // namespace

bool ConvertIntegerToken(std::string_view token, std::int32_t& value) {
  if (const auto hex = HexDigitsAfterPrefix(token); hex.data() != nullptr) {
    return ConvertHex(hex, value);
  }
  return ConvertDecimal(token, value);
}

TRealTokenResult ConvertRealToken(std::string_view token, double& value) {
  return ConvertReal(token, value);
}

TRealTokenResult ConvertRealToken(std::string_view token, float& value) {
  return ConvertReal(token, value);
}

}  // namespace corvamap
