#include "engine/writing/number_forms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/writing/single_float_form.h"

namespace corvamap {
namespace {

std::string FloatForm(double value) {
  char out[kFloatFormWidth];
  return {out, WriteFloatForm(out, value)};
}

TEST(FloatForm, SignDigitsAndExponentRoundedHalfUpFrom18Digits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {512, " 5.12000000000000E+0002"},
      {-1.5, "-1.50000000000000E+0000"},
      {0.00001, " 1.00000000000000E-0005"},
      {0.1f, " 1.00000001490116E-0001"},
      {0.3f, " 3.00000011920929E-0001"},
      {0.0, " 0.00000000000000E+0000"},
      {-0.0, "-0.00000000000000E+0000"},
      {17, " 1.70000000000000E+0001"},
      {123456792.0f, " 1.23456792000000E+0008"},
      {0.99999999999999955, " 1.00000000000000E+0000"},  // carry out of the leading digit
      {999999999999999.5, " 1.00000000000000E+0015"},
      {0.9999999999999994, " 9.99999999999999E-0001"},
      {std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
      {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
      {1.0 / 3, " 3.33333333333333E-0001"},
      {2.0 / 3, " 6.66666666666667E-0001"},
      {std::nan(""), "                    Nan"},
      {std::numeric_limits<double>::infinity(), "                   +Inf"},
      {-std::numeric_limits<double>::infinity(), "                   -Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatForm(c.value), c.text) << c.text;
}

TEST(FloatForm, HalfUpAppliesToThe18DigitsNotToTheExactValue) {
  // Exactly 0.81548514437142149979...: its 18 digits end in 500, which
  // rounds up at 15 digits although the exact value rounds down.
  EXPECT_EQ(FloatForm(0.8154851443714215), " 8.15485144371422E-0001");
  // Exactly 0.12345678901234449775...: 18 digits ...44498 stay ...44.
  EXPECT_EQ(FloatForm(0.1234567890123445), " 1.23456789012344E-0001");
}

std::string SingleFloatLine(float value) {
  char out[kFloatFormWidth + kLineEnd.size()];
  return {out, WriteSingleFloatLine(out, value)};
}

std::string FloatLine(double value) {
  return FloatForm(value) + std::string(kLineEnd);
}

// The fast line against the general form; float_form_exhaustive checks
// every positive finite float. The floats nearest the rounding boundary (a
// fraction of 0.4995 at 15 digits) are the first two above it, then the
// first two below.
TEST(SingleFloatLine, WritesWhatTheGeneralFormWrites) {
  const std::uint32_t edges[] = {
      0x00000000, 0x80000000, 0x00000001, 0x007FFFFF, 0x00800000,  // zeros, denormals
      0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, 0xFF800000,              // largest, infinities
      0x7FC00000, 0x7F800001, 0xFFC00001,                          // quiet and signaling NaNs
      0x3F800000, 0x3F800080, 0x3DCCCCCD, 0x3E99999A,              // 1, 1+2^-16, 0.1, 0.3
      0x4CBEBC20, 0x5368D4A5, 0x1E3CE508,                          // 1e8, 1e12, 1e-20
      0x7F6A7129, 0x254D8AEA, 0x14ECF190, 0x169416FA,              // nearest the rounding boundary
  };
  for (std::uint32_t bits : edges) {
    const float value = std::bit_cast<float>(bits);
    EXPECT_EQ(SingleFloatLine(value), FloatLine(value)) << std::hex << bits;
  }
  std::mt19937 random(11);
  for (int n = 0; n < 1000000; ++n) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    ASSERT_EQ(SingleFloatLine(value), FloatLine(value))
        << std::hex << std::bit_cast<std::uint32_t>(value);
  }
}

TEST(IntegerAndCountForms, DigitsWithoutPaddingAndRightAlignedInEight) {
  const struct {
    std::int32_t value;
    const char* integer;
    const char* count;
  } cases[] = {
      {0, "0", "       0"},
      {255, "255", "     255"},
      {-1, "-1", "      -1"},
      {-32768, "-32768", "  -32768"},
      {12345678, "12345678", "12345678"},
      {123456789, "123456789", "123456789"},
      {-2147483647 - 1, "-2147483648", "-2147483648"},
  };
  for (const auto& c : cases) {
    char out[16];
    EXPECT_EQ(std::string(out, WriteIntegerForm(out, c.value)), c.integer);
    EXPECT_EQ(std::string(out, WriteCountForm(out, c.value)), c.count);
  }
}

}  // namespace
}  // namespace corvamap
