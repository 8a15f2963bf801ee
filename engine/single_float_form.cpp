#include "single_float_form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "grid_writer.h"
#include "number_forms.h"

namespace corvamap {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 10 * kTen17;
constexpr int kMaxPowerOfFive = 63;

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
  for (int q = 1; q <= kMaxPowerOfFive; ++q) powers[q] = MultiplySmall(powers[q - 1], 5);
  return powers;
}();

// What is left below the integer part, against one half.
enum class TRest { Zero, BelowHalf, Half, AboveHalf };

TRest RestAgainstHalf(bool halfBit, bool belowHalf) {
  if (!halfBit) return belowHalf ? TRest::BelowHalf : TRest::Zero;
  return belowHalf ? TRest::AboveHalf : TRest::Half;
}

// Bits [s, s + 64) of a, with 0 < s < 192.
std::uint64_t BitsFrom(const U192& a, int s) {
  const int word = s / 64, bit = s % 64;
  std::uint64_t low = a.w[word] >> bit;
  if (bit != 0 && word < 2) low |= a.w[word + 1] << (64 - bit);
  return low;
}

// a mod 2^s against 2^(s-1).
TRest RestOf(const U192& a, int s) {
  const int halfWord = (s - 1) / 64;
  const std::uint64_t halfMask = std::uint64_t{1} << ((s - 1) % 64);
  bool below = (a.w[halfWord] & (halfMask - 1)) != 0;
  for (int i = 0; i < halfWord; ++i) below = below || a.w[i] != 0;
  return RestAgainstHalf((a.w[halfWord] & halfMask) != 0, below);
}

struct TScaled {
  std::uint64_t quotient;  // floor(m * 2^e * 10^q)
  TRest rest;
};

// m * 2^e * 10^q, for m < 2^24 and a q that makes it an 18 or 19 digit
// integer: exactly, in 128 bits where 5^q fits in 64, else in 192.
TScaled Scale(std::uint64_t m, int e, int q) {
  constexpr int kLastPowerIn64Bits = 27;
  const int t = e + q;
  if (q >= 0 && t >= 0) return {(m * kPowersOfFive[q].w[0]) << t, TRest::Zero};
  if (q >= 0 && q <= kLastPowerIn64Bits) {
    const U128 n = static_cast<U128>(m) * kPowersOfFive[q].w[0];
    const int s = -t;
    const U128 half = U128{1} << (s - 1);
    return {static_cast<std::uint64_t>(n >> s),
            RestAgainstHalf((n & half) != 0, (n & (half - 1)) != 0)};
  }
  if (q >= 0) {
    const U192 n = MultiplySmall(kPowersOfFive[q], m);
    return {BitsFrom(n, -t), RestOf(n, -t)};
  }
  const U128 numerator = static_cast<U128>(m) << t;
  const U128 divisor = kPowersOfFive[-q].w[0];
  const U128 twice = numerator % divisor * 2;
  const TRest rest = twice == 0         ? TRest::Zero
                     : twice < divisor  ? TRest::BelowHalf
                     : twice == divisor ? TRest::Half
                                        : TRest::AboveHalf;
  return {static_cast<std::uint64_t>(numerator / divisor), rest};
}

// The same value scaled by one more power of ten down.
TScaled DivideByTen(const TScaled& scaled) {
  const auto digit = static_cast<int>(scaled.quotient % 10);
  TRest rest = TRest::AboveHalf;
  if (digit < 5) rest = digit == 0 && scaled.rest == TRest::Zero ? TRest::Zero : TRest::BelowHalf;
  if (digit == 5 && scaled.rest == TRest::Zero) rest = TRest::Half;
  return {scaled.quotient / 10, rest};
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
constexpr std::size_t kExponentEntry = 8;
constexpr std::size_t kExponentLength = 6;

constexpr std::array<char, (kHighestExponent - kLowestExponent + 1)* kExponentEntry> kExponents =
    [] {
      std::array<char, (kHighestExponent - kLowestExponent + 1) * kExponentEntry> table{};
      for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
        char* entry = &table[static_cast<std::size_t>(exponent - kLowestExponent) * kExponentEntry];
        const int magnitude = exponent < 0 ? -exponent : exponent;
        const char text[] = {'E',
                             exponent < 0 ? '-' : '+',
                             '0',
                             '0',
                             static_cast<char>('0' + magnitude / 10),
                             static_cast<char>('0' + magnitude % 10),
                             '\r',
                             '\n'};
        for (std::size_t i = 0; i < kExponentEntry; ++i) entry[i] = text[i];
      }
      return table;
    }();

// The form's 17 leading characters; the exponent is left to the caller.
// Returns the power of ten of the leading digit.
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
  TScaled scaled = Scale(m, e, 17 - k);
  if (scaled.quotient >= kTen18) scaled = DivideByTen(scaled), ++k;
  // To nearest at 18 digits, ties to even, then half up to 15.
  std::uint64_t digits18 = scaled.quotient;
  if (scaled.rest == TRest::AboveHalf || (scaled.rest == TRest::Half && (digits18 & 1))) ++digits18;
  if (digits18 == kTen18) digits18 = kTen17, ++k;
  std::uint64_t digits15 = (digits18 + 500) / 1000;
  if (digits15 == kTen18 / 1000) digits15 /= 10, ++k;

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
  if (IsZeroOrNotFinite(value)) return WriteFloatForm(out, value);
  const int exponent = WriteSignAndMantissa(out, value);
  std::memcpy(out + 17, ExponentEntry(exponent), kExponentLength);
  return out + kFloatFormWidth;
}

char* WriteSingleFloatLine(char* out, float value) {
  if (IsZeroOrNotFinite(value)) return EndLine(WriteFloatForm(out, value));
  const int exponent = WriteSignAndMantissa(out, value);
  std::memcpy(out + 17, ExponentEntry(exponent), kExponentEntry);
  return out + kFloatFormWidth + 2;
}

}  // namespace corvamap
