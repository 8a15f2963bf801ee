/*
 * Checks the conversion of single tokens to 32-bit integers, floats and doubles. A token must be
 * used up entirely, so a trailing unit or colon makes it invalid. Real numbers report overflow
 * apart from bad syntax, and have to be rounded once, straight to the type asked for. The last
 * test compares random short tokens with std::from_chars, bit for bit.
 */
#include "engine/reading/number_tokens.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

namespace corvamap {
namespace {

TEST(ConvertIntegerToken, DecimalAndHexadecimalForms) {
  // Hexadecimal digits fill the 32 bits as they are, so $FFFFFFFF is -1, while $100000000 needs a
  // 33rd bit and fails. Leading zeros do not count towards that limit, and a sign before the $ is
  // refused.
  const struct {
    const char* token;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"512", 512},
      {"+7", 7},
      {"-12", -12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"$1F", 31},
      {"x1f", 31},
      {"X10", 16},
      {"0x10", 16},
      {"0XfF", 255},
      {"$FFFFFFFF", -1},
      {"$000000001", 1},
      {"$100000000", std::nullopt},
      {"-$1", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12a", std::nullopt},
      {"-", std::nullopt},
      {"1.0", std::nullopt},
      {"3:", std::nullopt},
  };
  for (const auto& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ConvertIntegerToken(c.token, value), c.value.has_value()) << c.token;
    if (c.value) {
      EXPECT_EQ(value, *c.value) << c.token;
    }
  }
}

TEST(ConvertRealToken, SyntaxAndCorrectRoundingToDouble) {
  // A lone dot counts as 0, and a number too small for a double becomes 0 without an error. The
  // words inf and nan are refused although std::from_chars takes them.
  const struct {
    const char* token;
    TRealTokenResult result;
    double value;
  } cases[] = {
      {"2.5e2", TRealTokenResult::Ok, 250},     {".5", TRealTokenResult::Ok, 0.5},
      {"5.", TRealTokenResult::Ok, 5},          {".", TRealTokenResult::Ok, 0},
      {"+1.5E+1", TRealTokenResult::Ok, 15},    {"-0.1", TRealTokenResult::Ok, -0.1},
      {"1e-400", TRealTokenResult::Ok, 0},      {"0.1", TRealTokenResult::Ok, 0.1},
      {"1e400", TRealTokenResult::Overflow, 0}, {"-1e400", TRealTokenResult::Overflow, 0},
      {"-", TRealTokenResult::Invalid, 0},      {"+", TRealTokenResult::Invalid, 0},
      {"1e", TRealTokenResult::Invalid, 0},     {"1e+", TRealTokenResult::Invalid, 0},
      {"1,5", TRealTokenResult::Invalid, 0},    {"12m", TRealTokenResult::Invalid, 0},
      {"inf", TRealTokenResult::Invalid, 0},    {"nan", TRealTokenResult::Invalid, 0},
      {"0x1p3", TRealTokenResult::Invalid, 0},  {"1..2", TRealTokenResult::Invalid, 0},
      {":", TRealTokenResult::Invalid, 0},
  };
  for (const auto& c : cases) {
    // No case expects -99, so a conversion that reports Ok without storing a value fails below.
    double value = -99;
    EXPECT_EQ(ConvertRealToken(c.token, value), c.result) << c.token;
    if (c.result == TRealTokenResult::Ok) {
      EXPECT_EQ(value, c.value) << c.token;
    }
  }
}

TEST(ConvertRealToken, GoesStraightToSinglePrecisionWithoutDoubleRounding) {
  // Halfway between two floats once rounded to double, but just above the
  // halfway point exactly: only a direct conversion rounds it up.
  const char* nearHalfway = "1.00000005960464477550";
  float value = 0;
  ASSERT_EQ(ConvertRealToken(nearHalfway, value), TRealTokenResult::Ok);
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
  // The detour through double lands exactly on 1 + 2^-24, halfway between two floats, and the tie
  // then goes to the even one, 1.0.
  EXPECT_NE(static_cast<float>(1.00000005960464477550), value);

  EXPECT_EQ(ConvertRealToken("123456789", value), TRealTokenResult::Ok);
  // Floats of this size are 8 apart: 123456789 lies 5 above 123456784 and 3 below 123456792.
  EXPECT_EQ(value, 123456792.0f);
  EXPECT_EQ(ConvertRealToken("1e39", value), TRealTokenResult::Overflow);
  EXPECT_EQ(ConvertRealToken("-1e-50", value), TRealTokenResult::Ok);
  EXPECT_EQ(value, 0.0f);
  // The comparison above takes -0 and 0 as equal, so the kept sign needs its own check.
  EXPECT_TRUE(std::signbit(value));
}

}  // namespace
}  // namespace corvamap

namespace corvamap {
namespace {

// The short-token shortcut must round exactly as the general conversion.
template <typename Real>
void ExpectSameAsFromChars(std::mt19937_64& random) {
  // Up to 8 digits before the point and an exponent of at most 30 keep every token below 1e38,
  // which a float can still hold, so Ok is expected throughout.
  std::uniform_int_distribution<int> digits(1, 9), exponent(-30, 30), form(0, 3);
  for (int n = 0; n < 200000; ++n) {
    std::string token = form(random) == 0 ? "-" : "";
    const int whole = digits(random) - 1, fraction = digits(random) - 1;
    for (int d = 0; d < whole; ++d) token += static_cast<char>('0' + random() % 10);
    token += '.';
    // Adds one digit when none stands before the point, so that no token is a bare dot.
    for (int d = 0; d < fraction + (whole == 0); ++d)
      token += static_cast<char>('0' + random() % 10);
    if (form(random) < 2) token += "e" + std::to_string(exponent(random));
    Real fast = 0, general = 0;
    ASSERT_EQ(ConvertRealToken(token, fast), TRealTokenResult::Ok) << token;
    const char* begin = token.data();
    std::from_chars(begin, begin + token.size(), general);
    using Bits = std::conditional_t<sizeof(Real) == 4, std::uint32_t, std::uint64_t>;
    // Compares bits, not values, so that -0 and 0 count as different.
    ASSERT_EQ(std::bit_cast<Bits>(fast), std::bit_cast<Bits>(general)) << token;
  }
}

TEST(ConvertRealToken, ShortTokensRoundAsTheGeneralConversion) {
  // The fixed seed repeats the same tokens on each run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  ExpectSameAsFromChars<float>(random);
  ExpectSameAsFromChars<double>(random);
}

}  // namespace
}  // namespace corvamap
