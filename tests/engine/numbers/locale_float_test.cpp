/*
 * Checks three ways of reading a number from text, which differ in the decimal separator they
 * take, and the narrowing of the result to a double. ParseLocaleFloat takes the separator set
 * last, ParsePointFloat takes the point whatever is set, and ParseTypedFloat takes both. Text that
 * does not fit raises EConvertError, while a value too large for a double raises EOverflow in
 * StoreDouble.
 */
#include "engine/numbers/locale_float.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "engine/base/errors.h"

namespace corvamap {
namespace {

class ParseLocaleFloatTest : public ::testing::Test {
 protected:
  // The separator outlives a test, so it is put back to the point for the tests that follow, even
  // when an assertion ends one early.
  ~ParseLocaleFloatTest() override { SetDecimalSeparator("."); }
};

TEST_F(ParseLocaleFloatTest, ReadsTheGrammarWithThePointAsSeparator) {
  SetDecimalSeparator(".");
  // An exponent may lack its digits and then counts as 0, but a mantissa without digits needs at
  // least a separator. Leading zeros of an exponent do not count towards its size, so 1E0000000005
  // is 1e5.
  const struct {
    const char* text;
    std::optional<long double> value;
  } cases[] = {
      {".", 0.0L},
      {"1e", 1.0L},
      {"1E-", 1.0L},
      {" 12 ", 12.0L},
      {"+5", 5.0L},
      {" 1e3 ", 1000.0L},
      {"2E", 2.0L},
      {"-2.5", -2.5L},
      {"5.", 5.0L},
      {"1E0000000005", 1e5L},
      {"1E499", 1e499L},
      {"1E400", 1e400L},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e5e", std::nullopt},
      {"--1", std::nullopt},
      {"1E5000", std::nullopt},
      {"1,5", std::nullopt},
      {"1 000", std::nullopt},
      {"e5", std::nullopt},
      {"\t1", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"1E500", 1e500L},
      {"1E5009", std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.value) {
      EXPECT_EQ(ParseLocaleFloat(c.text), *c.value) << "'" << c.text << "'";
    } else {
      EXPECT_THROW(ParseLocaleFloat(c.text), EConvertError) << "'" << c.text << "'";
    }
  }
}

TEST_F(ParseLocaleFloatTest, TheMessageQuotesTheTextUnchanged) {
  try {
    ParseLocaleFloat(" 1.2.3 ");
    // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
    FAIL() << "no error raised";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "' 1.2.3 ' is not a valid floating point value");
  }
}

TEST_F(ParseLocaleFloatTest, UsesTheLocaleSeparatorOnly) {
  SetDecimalSeparator(",");
  EXPECT_EQ(ParseLocaleFloat("1,5"), 1.5L);
  EXPECT_EQ(ParseLocaleFloat(","), 0.0L);
  EXPECT_THROW(ParseLocaleFloat("1.5"), EConvertError);
}

TEST_F(ParseLocaleFloatTest, ThePointFormIgnoresTheLocaleSeparator) {
  SetDecimalSeparator(",");
  EXPECT_EQ(ParsePointFloat("1.5"), 1.5L);
  EXPECT_EQ(ParsePointFloat(" -2.5e1 "), -25.0L);
  EXPECT_THROW(ParsePointFloat("1,5"), EConvertError);
}

// On the command line a point is a decimal point in every locale; the
// locale's own separator still reads, and the error is the locale's.
TEST_F(ParseLocaleFloatTest, TypedNumbersTakeThePointInEveryLocale) {
  for (const char* separator : {",", "."}) {
    SetDecimalSeparator(separator);
    EXPECT_EQ(ParseTypedFloat("1.5"), 1.5L) << separator;
    EXPECT_EQ(ParseTypedFloat("-2.5e1"), -25.0L) << separator;
  }
  SetDecimalSeparator(",");
  EXPECT_EQ(ParseTypedFloat("1,5"), 1.5L);
  try {
    // The point does not make up for a second separator, and the message quotes the text as typed.
    ParseTypedFloat("1.2,3");
    FAIL() << "no error raised";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'1.2,3' is not a valid floating point value");
  }
  SetDecimalSeparator(".");
  // The comma is the locale's separator or nothing: with the point set, it is refused.
  EXPECT_THROW(ParseTypedFloat("1,5"), EConvertError);
}

TEST_F(ParseLocaleFloatTest, ValuesBeyondTheExtendedRangeFail) {
  // A 1 and 5000 zeros is 1e5000, past the extended maximum of about 1.19e4932, though no exponent
  // is written.
  EXPECT_THROW(ParseLocaleFloat("1" + std::string(5000, '0')), EConvertError);
}

TEST(StoreDouble, RoundsToNearestAndOverflowsBeyondTheDoubleRange) {
  EXPECT_EQ(StoreDouble(0.1L), 0.1);
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
  // Too small is no error: the value rounds to 0, unlike one too large.
  EXPECT_EQ(StoreDouble(1e-400L), 0.0);
  EXPECT_THROW(StoreDouble(1e400L), EOverflow);
  EXPECT_THROW(StoreDouble(-1e309L), EOverflow);
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

}  // namespace
}  // namespace corvamap
