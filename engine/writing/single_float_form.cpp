#include "engine/writing/single_float_form.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "engine/writing/number_forms.h"

namespace corvamap {

namespace {

using U128 = unsigned __int128;

// IEEE 754 single precision: a sign bit, 8 exponent bits, 23 fraction bits.
// A value is m * 2^e: a normal one has the hidden bit in m and e = biased
// exponent - 150; a denormal (biased exponent 0) has e = -149.
constexpr int kFractionBits = 23;
constexpr int kSignShift = 31;
constexpr std::uint32_t kFractionMask = (std::uint32_t{1} << kFractionBits) - 1;
constexpr std::uint32_t kHiddenBit = std::uint32_t{1} << kFractionBits;
constexpr std::uint32_t kBiasedExponentMask = 0xFF;
constexpr std::uint32_t kExponentField = kBiasedExponentMask << kFractionBits;
constexpr std::uint32_t kMagnitudeBits = ~(std::uint32_t{1} << kSignShift);
constexpr int kExponentBias = 127;
constexpr int kNormalOffset = kExponentBias + kFractionBits;
constexpr int kDenormalExponent = 1 - kNormalOffset;

// The power of two of a finite float's leading bit, smallest denormal to
// largest normal.
constexpr int kLowestBinaryExponent = kDenormalExponent;
constexpr int kHighestBinaryExponent = kExponentBias;

// floor(x * log10(2)) as a multiplication and a shift: 78913 / 2^18 is
// close enough to log10(2) for -1650 <= x <= 1650.
constexpr int FloorLog10OfPowerOfTwo(int x) {
  return (x * 78913) >> 18;
}
static_assert(kLowestBinaryExponent >= -1650 && kHighestBinaryExponent <= 1650);

// The form shows 15 significant digits: 10^14 <= digits < 10^15.
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kTen14 = 100'000'000'000'000ULL;
constexpr std::uint64_t kTen15 = 10 * kTen14;

// The form: the sign position, "d.dddddddddddddd", then the exponent part.
constexpr std::size_t kExponentAt = 1 + 1 + kSignificantDigits;

// Scaling to 15 digits multiplies by 10^p with p = 14 - k for the decimal
// exponent k of the leading digit; the smallest denormal needs the largest
// p, the largest normal the most negative one.
constexpr int kLargestScale =
    kSignificantDigits - 1 - FloorLog10OfPowerOfTwo(kLowestBinaryExponent);
constexpr int kMostNegativeScale =
    kSignificantDigits - 1 - FloorLog10OfPowerOfTwo(kHighestBinaryExponent);
constexpr int kMaxPowerOfFive = 63;
constexpr int kLastPowerIn64Bits = 27;  // 5^27 < 2^64 < 5^28
static_assert(kLargestScale <= kMaxPowerOfFive && -kMostNegativeScale <= kLastPowerIn64Bits);

// Rounding to nearest at 18 digits and then half up to 15 rounds up exactly
// when the value scaled to 15 integer digits has a fraction of at least
// 0.4995 (999/2000; a tie at 18 digits, ...499.5, rounds to the even 500).
// As a 64-bit fraction: above this rounds up, below it does not, and at it
// the 64 bits cannot tell.
constexpr std::uint64_t kRoundUpFraction =
    static_cast<std::uint64_t>((static_cast<U128>(999) << 64) / 2000);

// A 192-bit unsigned integer, least significant word first.
struct TUint192 {
  std::uint64_t w[3];
};

constexpr TUint192 MultiplySmall(const TUint192& a, std::uint64_t m) {
  TUint192 r{};
  U128 carry = 0;
  for (int i = 0; i < 3; ++i) {
    const U128 product = static_cast<U128>(a.w[i]) * m + carry;
    r.w[i] = static_cast<std::uint64_t>(product);
    carry = product >> 64;
  }
  return r;
}

constexpr std::array<TUint192, kMaxPowerOfFive + 1> kPowersOfFive = [] {
  std::array<TUint192, kMaxPowerOfFive + 1> powers{};
  powers[0] = TUint192{{1, 0, 0}};
  for (std::size_t q = 1; q < powers.size(); ++q) powers[q] = MultiplySmall(powers[q - 1], 5);
  return powers;
}();

constexpr const TUint192& PowerOfFive(int q) {
  return kPowersOfFive[static_cast<std::size_t>(q)];
}
static_assert(PowerOfFive(kLastPowerIn64Bits).w[1] == 0 &&
              PowerOfFive(kLastPowerIn64Bits + 1).w[1] != 0);

// Bits [s, s + 64) of a, for 0 <= s < 192.
std::uint64_t BitsFrom(const TUint192& a, int s) {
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
    const TUint192 n = MultiplySmall(PowerOfFive(p), m);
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
// leading digit can have ("E-0045\r\n" to "E+0039\r\n"), eight bytes each;
// the ends allow for the estimate of the exponent and the carry of the
// rounding.
constexpr int kLowestExponent = -46;
constexpr int kHighestExponent = 40;
static_assert(kLowestExponent <= FloorLog10OfPowerOfTwo(kLowestBinaryExponent));
static_assert(kHighestExponent >= FloorLog10OfPowerOfTwo(kHighestBinaryExponent) + 2);
constexpr std::size_t kExponentLength = 6;
constexpr std::size_t kExponentEntry = kExponentLength + kLineEnd.size();
static_assert(kExponentAt + kExponentLength == kFloatFormWidth);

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

// The form's characters before the exponent part, for a nonzero finite
// value; returns the power of ten of the leading digit.
int WriteSignAndMantissa(char* out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> kFractionBits) & kBiasedExponentMask);
  std::uint64_t m = bits & kFractionMask;
  const int e = biased == 0 ? kDenormalExponent : biased - kNormalOffset;
  if (biased != 0) m |= kHiddenBit;

  // The decimal exponent k of the leading digit, estimated from the binary
  // one; it can be one too low, never too high.
  const int binaryExponent = e + 63 - std::countl_zero(m);
  int k = FloorLog10OfPowerOfTwo(binaryExponent);
  TScaled scaled = Scale(m, e, kSignificantDigits - 1 - k);
  if (scaled.integer >= kTen15) scaled = DivideByTen(scaled), ++k;
  // At kRoundUpFraction itself 64 bits could not decide the rounding, but no
  // float lands there: the exhaustive check (float_form_exhaustive) finds
  // the nearest about 2^34 units of 2^-64 away, on either side.
  assert(scaled.fraction != kRoundUpFraction);
  std::uint64_t digits15 = scaled.integer + (scaled.fraction > kRoundUpFraction ? 1 : 0);
  if (digits15 == kTen15) digits15 = kTen14, ++k;

  out[0] = (bits >> kSignShift) ? '-' : ' ';
  WriteMantissa(out + 1, digits15);
  return k;
}

bool IsZeroOrNotFinite(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return (bits & kMagnitudeBits) == 0 || (bits & kExponentField) == kExponentField;
}

const char* ExponentEntry(int exponent) {
  return &kExponents[static_cast<std::size_t>(exponent - kLowestExponent) * kExponentEntry];
}

}  // namespace

char* WriteSingleFloatLine(char* out, float value) {
  if (IsZeroOrNotFinite(value)) return EndLine(WriteFloatForm(out, static_cast<double>(value)));
  const int exponent = WriteSignAndMantissa(out, value);
  std::memcpy(out + kExponentAt, ExponentEntry(exponent), kExponentEntry);
  return out + kExponentAt + kExponentEntry;
}

}  // namespace corvamap
