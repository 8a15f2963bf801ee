#include "engine/writing/single_float_form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/writing/number_forms.h"

namespace corvamap {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTen14 = 100'000'000'000'000ULL;
constexpr std::uint64_t kTen15 = 10 * kTen14;
constexpr int kMaxPowerOfFive = 63;
constexpr int kLastPowerIn64Bits = 27;

// Rounding to nearest at 18 digits and then half up to 15 rounds up exactly
// when the value scaled to 15 integer digits has a fraction of at least
// 0.4995 (999/2000; a tie at 18 digits, ...499.5, rounds to the even 500).
// As a 64-bit fraction: above this rounds up, below it does not, and at it
// the 64 bits cannot tell.
constexpr std::uint64_t kRoundUpFraction =
    static_cast<std::uint64_t>((static_cast<U128>(999) << 64) / 2000);

// A 192-bit unsigned integer, least significant word first.
struct U192 {
  std::uint64_t w[3];
};

constexpr U192 MultiplySmall(const U192& a, std::uint64_t m) {
  U192 r{};
  U128 carry = 0;
  for (int i = 0; i < 3; ++i) {
    const U128 product = static_cast<U128>(a.w[i]) * m + carry;
    r.w[i] = static_cast<std::uint64_t>(product);
    carry = product >> 64;
  }
  return r;
}

constexpr std::array<U192, kMaxPowerOfFive + 1> kPowersOfFive = [] {
  std::array<U192, kMaxPowerOfFive + 1> powers{};
  powers[0] = U192{{1, 0, 0}};
  for (std::size_t q = 1; q < powers.size(); ++q) powers[q] = MultiplySmall(powers[q - 1], 5);
  return powers;
}();

constexpr const U192& PowerOfFive(int q) {
  return kPowersOfFive[static_cast<std::size_t>(q)];
}

// Bits [s, s + 64) of a, for 0 <= s < 192.
std::uint64_t BitsFrom(const U192& a, int s) {
  const int word = s / 64, bit = s % 64;
  std::uint64_t bits = a.w[word] >> bit;
  if (bit != 0 && word < 2) bits |= a.w[word + 1] << (64 - bit);
  return bits;
}

// The integer part of a value and the first 64 bits of its fraction.
struct TScaled {
  std::uint64_t integer;
  std::uint64_t fraction;
};

// m * 2^e * 10^p, for m < 2^24 and a p that makes it a 15 or 16 digit
// number: exactly, in 64 bits where 5^p fits in 64, else in 192, or by
// division for large values.
TScaled Scale(std::uint64_t m, int e, int p) {
  const int t = e + p;
  if (p >= 0 && t >= 0) return {(m * PowerOfFive(p).w[0]) << t, 0};
  if (p >= 0 && p <= kLastPowerIn64Bits) {
    // Here n < 2^87 and the integer part is at least 2^46, so s < 42.
    const U128 n = static_cast<U128>(m) * PowerOfFive(p).w[0];
    const int s = -t;
    const auto low = static_cast<std::uint64_t>(n) & ((std::uint64_t{1} << s) - 1);
    return {static_cast<std::uint64_t>(n >> s), low << (64 - s)};
  }
  if (p >= 0) {
    const U192 n = MultiplySmall(PowerOfFive(p), m);
    const int s = -t;
    const std::uint64_t fraction =
        s >= 64 ? BitsFrom(n, s - 64) : (n.w[0] & ((std::uint64_t{1} << s) - 1)) << (64 - s);
    return {BitsFrom(n, s), fraction};
  }
  const U128 numerator = static_cast<U128>(m) << t;
  const std::uint64_t divisor = PowerOfFive(-p).w[0];
  const auto remainder = static_cast<std::uint64_t>(numerator % divisor);
  return {static_cast<std::uint64_t>(numerator / divisor),
          static_cast<std::uint64_t>((static_cast<U128>(remainder) << 64) / divisor)};
}

// The same value scaled by one power of ten less.
TScaled DivideByTen(const TScaled& scaled) {
  const U128 fraction = (static_cast<U128>(scaled.integer % 10) << 64) | scaled.fraction;
  return {scaled.integer / 10, static_cast<std::uint64_t>(fraction / 10)};
}

// The 8 decimal digits of x < 10^8 as characters, the first in the lowest
// byte: the halves, the pairs and the digits are split in all lanes at
// once by multiplying with reciprocals.
std::uint64_t EightDigits(std::uint32_t x) {
  std::uint64_t v = x / 10000 | static_cast<std::uint64_t>(x % 10000) << 32;
  const std::uint64_t hundreds = (v * 10486) >> 20 & 0x0000007F'0000007FULL;
  v = hundreds | (v - hundreds * 100) << 16;
  const std::uint64_t tens = (v * 103) >> 10 & 0x000F000F'000F000FULL;
  v = tens | (v - tens * 10) << 8;
  return v + 0x30303030'30303030ULL;
}

// Writes `digits` (exactly 15 of them) as d.dddddddddddddd.
char* WriteMantissa(char* out, std::uint64_t digits) {
  constexpr std::uint64_t kTen8 = 100'000'000;
  const std::uint64_t high = EightDigits(static_cast<std::uint32_t>(digits / kTen8));  // "0ddddddd"
  const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(digits % kTen8));
  out[0] = static_cast<char>(high >> 8);
  out[1] = '.';
  const std::uint64_t afterLeading = high >> 16;  // six digits, then two bytes that low replaces
  std::memcpy(out + 2, &afterLeading, 8);
  std::memcpy(out + 8, &low, 8);
  return out + 16;
}

// The exponent part, then the line end, of every power of ten a float's
// leading digit can have ("E-0045\r\n" to "E+0039\r\n"), eight bytes each.
constexpr int kLowestExponent = -46;
constexpr int kHighestExponent = 40;
constexpr std::size_t kExponentLength = 6;
constexpr std::size_t kExponentEntry = kExponentLength + kLineEnd.size();

constexpr std::size_t kExponentBytes = (kHighestExponent - kLowestExponent + 1) * kExponentEntry;

constexpr std::array<char, kExponentBytes> kExponents = [] {
  std::array<char, kExponentBytes> table{};
  for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
    char* entry = &table[static_cast<std::size_t>(exponent - kLowestExponent) * kExponentEntry];
    const int magnitude = exponent < 0 ? -exponent : exponent;
    entry[0] = 'E';
    entry[1] = exponent < 0 ? '-' : '+';
    entry[2] = entry[3] = '0';
    entry[4] = static_cast<char>('0' + magnitude / 10);
    entry[5] = static_cast<char>('0' + magnitude % 10);
    for (std::size_t i = 0; i < kLineEnd.size(); ++i) entry[kExponentLength + i] = kLineEnd[i];
  }
  return table;
}();

// Said when 64 bits of fraction cannot decide the rounding (about once in
// 2^64 values): the general conversion decides then.
constexpr int kUndecided = -1000;

// The form's 17 leading characters; the exponent is left to the caller.
// Returns the power of ten of the leading digit, or kUndecided.
int WriteSignAndMantissa(char* out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint64_t m = bits & 0x7FFFFF;
  const int e = biased == 0 ? -149 : biased - 150;
  if (biased != 0) m |= 0x800000;

  // The decimal exponent k of the leading digit, estimated from the binary
  // one; it can be one too low, never too high.
  const int binaryExponent = e + 63 - std::countl_zero(m);
  int k = (binaryExponent * 78913) >> 18;
  TScaled scaled = Scale(m, e, 14 - k);
  if (scaled.integer >= kTen15) scaled = DivideByTen(scaled), ++k;
  if (scaled.fraction == kRoundUpFraction) return kUndecided;
  std::uint64_t digits15 = scaled.integer + (scaled.fraction > kRoundUpFraction ? 1 : 0);
  if (digits15 == kTen15) digits15 = kTen14, ++k;

  out[0] = (bits >> 31) ? '-' : ' ';
  WriteMantissa(out + 1, digits15);
  return k;
}

bool IsZeroOrNotFinite(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return (bits & 0x7FFFFFFF) == 0 || (bits & 0x7F800000) == 0x7F800000;
}

const char* ExponentEntry(int exponent) {
  return &kExponents[static_cast<std::size_t>(exponent - kLowestExponent) * kExponentEntry];
}

}  // namespace

char* WriteSingleFloatForm(char* out, float value) {
  if (IsZeroOrNotFinite(value)) return WriteFloatForm(out, static_cast<double>(value));
  const int exponent = WriteSignAndMantissa(out, value);
  if (exponent == kUndecided) return WriteFloatForm(out, static_cast<double>(value));
  std::memcpy(out + 17, ExponentEntry(exponent), kExponentLength);
  return out + kFloatFormWidth;
}

char* WriteSingleFloatLine(char* out, float value) {
  if (IsZeroOrNotFinite(value)) return EndLine(WriteFloatForm(out, static_cast<double>(value)));
  const int exponent = WriteSignAndMantissa(out, value);
  if (exponent == kUndecided) return EndLine(WriteFloatForm(out, static_cast<double>(value)));
  std::memcpy(out + 17, ExponentEntry(exponent), kExponentEntry);
  return out + kFloatFormWidth + kLineEnd.size();
}

}  // namespace corvamap
