#include "single_float_form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "number_forms.h"

namespace corvamap {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 10 * kTen17;
constexpr int kMaxPowerOfFive = 63;
constexpr int kMaxNegativePower = 21;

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

// Bits [s, s + 64) of a, with s < 192.
std::uint64_t BitsFrom(const U192& a, int s) {
  const int word = s / 64, bit = s % 64;
  std::uint64_t low = a.w[word] >> bit;
  if (bit != 0 && word < 2) low |= a.w[word + 1] << (64 - bit);
  return low;
}

// Compares a mod 2^s with 2^(s-1): -1 below half, 0 at half, 1 above.
int CompareRemainderWithHalf(const U192& a, int s) {
  const int halfWord = (s - 1) / 64, halfBit = (s - 1) % 64;
  const std::uint64_t halfMask = std::uint64_t{1} << halfBit;
  const std::uint64_t below = halfMask - 1;
  if ((a.w[halfWord] & halfMask) == 0) return -1;
  bool rest = (a.w[halfWord] & below) != 0;
  for (int i = 0; i < halfWord; ++i) rest = rest || a.w[i] != 0;
  return rest ? 1 : 0;
}

struct TScaled {
  std::uint64_t quotient;  // floor(m * 2^e * 10^q)
  int remainder;           // the rest against one half: -1, 0 or 1
};

// m * 2^e * 10^q, for m < 2^24 and the q that makes it an 18 or 19 digit
// integer.
TScaled Scale(std::uint64_t m, int e, int q) {
  const int t = e + q;
  if (q >= 0) {
    if (t >= 0) return {(m * kPowersOfFive[q].w[0]) << t, -1};
    const U192 n = MultiplySmall(kPowersOfFive[q], m);
    return {BitsFrom(n, -t), CompareRemainderWithHalf(n, -t)};
  }
  const U128 numerator = static_cast<U128>(m) << t;
  const U128 divisor = kPowersOfFive[-q].w[0];
  const U128 remainder = numerator % divisor;
  const U128 twice = remainder * 2;
  return {static_cast<std::uint64_t>(numerator / divisor),
          twice < divisor ? -1 : (twice == divisor ? 0 : 1)};
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes `digits` (exactly 15 of them) as d.dddddddddddddd.
char* WriteMantissa(char* out, std::uint64_t digits) {
  char text[16];
  for (int i = 14; i > 0; i -= 2) {
    std::memcpy(text + i - 1, &kDigitPairs[2 * (digits % 100)], 2);
    digits /= 100;
  }
  text[0] = static_cast<char>('0' + digits);
  out[0] = text[0];
  out[1] = '.';
  std::memcpy(out + 2, text + 1, 14);
  return out + 16;
}

char* WriteExponent(char* out, int exponent) {
  out[0] = 'E';
  out[1] = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  std::memcpy(out + 2, &kDigitPairs[2 * (magnitude / 100)], 2);
  std::memcpy(out + 4, &kDigitPairs[2 * (magnitude % 100)], 2);
  return out + 6;
}

}  // namespace

char* WriteSingleFloatForm(char* out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint64_t m = bits & 0x7FFFFF;
  if (biased == 0xFF || (biased == 0 && m == 0)) return WriteFloatForm(out, value);
  int e = biased == 0 ? -149 : biased - 150;
  if (biased != 0) m |= 0x800000;

  // The decimal exponent k of the leading digit, estimated from the binary
  // one; it can be one too low, never too high.
  const int binaryExponent = e + 63 - std::countl_zero(m);
  int k = (binaryExponent * 78913) >> 18;
  TScaled scaled = Scale(m, e, 17 - k);
  if (scaled.quotient >= kTen18) scaled = Scale(m, e, 17 - ++k);
  // To nearest at 18 digits, ties to even, then half up to 15.
  std::uint64_t digits18 = scaled.quotient;
  if (scaled.remainder > 0 || (scaled.remainder == 0 && (digits18 & 1))) ++digits18;
  if (digits18 == kTen18) digits18 = kTen17, ++k;
  std::uint64_t digits15 = (digits18 + 500) / 1000;
  if (digits15 == kTen18 / 1000) digits15 /= 10, ++k;

  *out++ = (bits >> 31) ? '-' : ' ';
  out = WriteMantissa(out, digits15);
  return WriteExponent(out, k);
}

}  // namespace corvamap
