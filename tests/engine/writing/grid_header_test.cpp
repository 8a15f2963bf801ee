/*
 * Checks the bytes of two binary grid headers and the size limits of the grid formats. One small
 * grid is turned into a header and compared whole as hex text, then single fields are read back at
 * their offsets, so that a mismatch can be traced to a field. The limits are tested from column
 * and row counts alone, by the message of the error thrown.
 */
#include "engine/writing/grid_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/errors.h"

namespace corvamap {
namespace {

// 3 x 2 nodes from (0, 0) to (30, 20), values -1.5 to 255.
constexpr TGridHeader kHeader{3, 2, 0, 30, 0, 20, -1.5, 255};

std::string Hex(const std::vector<char>& bytes) {
  std::string hex;
  for (char c : bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    // A plain char may be signed, and a byte such as 0xf8 would then give a negative index into
    // the digits.
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

template <typename T>
T FieldAt(const std::vector<char>& bytes, std::size_t offset) {
  T value;
  // Copied because an offset such as 44 is not aligned for a double. The value takes the machine's
  // byte order, and offset plus size must stay within the bytes.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(GridHeaderTest, Surfer6HeaderByteForByte) {
  const std::vector<char> bytes = BinaryGridHeader(gfSurfer6, kHeader);
  // Numbers are stored low byte first: 3 is 0300, and 30.0, which is 0x403e000000000000, ends in
  // 3e40.
  EXPECT_EQ(Hex(bytes),
            // "DSBB", 3 columns, 2 rows
            "4453424203000200"
            // x 0 to 30, y 0 to 20
            "00000000000000000000000000003e40"
            "00000000000000000000000000003440"
            // z -1.5 to 255
            "000000000000f8bf0000000000e06f40");
  EXPECT_EQ(FieldAt<std::int16_t>(bytes, 4), 3);
  // Four bytes of tag and two 2-byte counts put the smallest x at 8, the largest x at 16 and the
  // smallest z at 40.
  EXPECT_EQ(FieldAt<double>(bytes, 16), 30);
  EXPECT_EQ(FieldAt<double>(bytes, 40), -1.5);
}

TEST(GridHeaderTest, Surfer7HeaderByteForByte) {
  const std::vector<char> bytes = BinaryGridHeader(gfSurfer7, kHeader);
  // Rows come before columns here, the reverse of Surfer 6. The spacing divides by one less than
  // the count: 30 / (3 - 1) = 15 and 20 / (2 - 1) = 20.
  EXPECT_EQ(Hex(bytes),
            // "DSRB", 4 bytes: version 1
            "445352420400000001000000"
            // "GRID", 72 bytes: 2 rows, 3 columns
            "47524944480000000200000003000000"
            // lower-left node (0, 0), spacing 15 and 20
            "00000000000000000000000000000000"
            "0000000000002e400000000000003440"
            // z -1.5 to 255, rotation 0, blanking value
            "000000000000f8bf0000000000e06f40"
            "00000000000000002cd019bdfdffdf47"
            // "DATA", 3 x 2 x 8 bytes
            "4441544130000000");
  EXPECT_EQ(FieldAt<std::int32_t>(bytes, 20), 2);
  EXPECT_EQ(FieldAt<double>(bytes, 44), 15);
  EXPECT_EQ(FieldAt<double>(bytes, 84), kBlankValue);
  // The GRID fields start at 20 and take 72 bytes, so the DATA tag is at 92 and its length at 96.
  EXPECT_EQ(FieldAt<std::int32_t>(bytes, 96), 48);
}

TEST(GridHeaderTest, GridsALayoutCannotHoldFailWithTheirLimit) {
  // 1 x 32768 breaks both Surfer 6 limits and must report the minimum. 16384 x 16384 is 268435456
  // values, one too many for Surfer 7; at 8 bytes each, the permitted 268435455 still keep the
  // byte count within a signed 32-bit number.
  const struct {
    TGridFormat format;
    std::int64_t columns;
    std::int64_t rows;
    const char* message;  // empty: fits
  } cases[] = {
      {gfSurfer6, 32767, 32767, ""},
      {gfSurfer6, 2, 2, ""},
      {gfSurfer6, 1, 0, "A Surfer 6 grid needs at least 2 columns and rows, not 1 x 0"},
      {gfSurfer6, 5, 1, "A Surfer 6 grid needs at least 2 columns and rows, not 5 x 1"},
      {gfSurfer6, 1, 32768, "A Surfer 6 grid needs at least 2 columns and rows, not 1 x 32768"},
      {gfSurfer6, 32768, 2, "A Surfer 6 grid holds at most 32767 columns and rows, not 32768 x 2"},
      {gfSurfer6, 2, 32768, "A Surfer 6 grid holds at most 32767 columns and rows, not 2 x 32768"},
      {gfSurfer7, 2, 2, ""},
      {gfSurfer7, 16384, 16383, ""},
      {gfSurfer7, 1, 5, "A Surfer 7 grid needs at least 2 columns and rows, not 1 x 5"},
      {gfSurfer7, 5, 0, "A Surfer 7 grid needs at least 2 columns and rows, not 5 x 0"},
      {gfSurfer7, 16384, 16384,
       "A Surfer 7 grid holds at most 268435455 values, not 16384 x 16384"},
      {gfAscii, 0, 100000, ""},
  };
  for (const auto& c : cases) {
    // Stays empty when nothing is thrown, which is what the cases that fit expect.
    std::string message;
    try {
      CheckGridFits(c.format, c.columns, c.rows);
    } catch (const EConvertError& error) {
      message = error.what();
    }
    EXPECT_EQ(message, c.message) << c.columns << " x " << c.rows;
  }
}

}  // namespace
}  // namespace corvamap
