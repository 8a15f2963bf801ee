/*
 * Checks the smallest and largest value found among byte, 16-bit integer and float cells. One
 * table drives the test: each case lists its cells as doubles, a switch picks the cell type, and
 * the template converts the cells and passes them to a TCellRange in one or more Add calls.
 * Blanks, NaN and infinities stay out of the range, and the infinities are counted apart.
 */
#include "engine/writing/cell_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/data_type.h"

namespace corvamap {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The stride and piece come last and have defaults, so a table row names them only when it needs
// them: in "{5, 9}, 2" the 2 is the stride.
struct TRangeCase {
  std::string name;
  TDataType type;
  std::vector<double> cells;
  std::optional<double> blank;
  TValueRange expected;
  std::int64_t stride = 1;
  std::int64_t piece = 0;  // kept cells per Add; 0: all at once
};

// The cells `stride` apart from the first, added `piece` at a time.
template <typename Cell>
TValueRange RangeOf(const TRangeCase& c) {
  std::vector<Cell> cells;
  // The listed cells must fit the cell type. The blank is passed on as a double, so that one such
  // as 256 can be tried against bytes without first being forced into a byte.
  for (double value : c.cells) cells.push_back(static_cast<Cell>(value));
  const auto size = static_cast<std::int64_t>(cells.size());
  // Rounds up, since the first cell is always kept: 5 cells at stride 2 give (5 + 1) / 2 = 3, the
  // cells 9, 5 and 7 of that case.
  const std::int64_t kept = (size + c.stride - 1) / c.stride;
  const std::int64_t piece = c.piece > 0 ? c.piece : std::max<std::int64_t>(kept, 1);
  TCellRange<Cell> range(c.blank);
  // With no cells, kept is 0 and nothing is added, so the range is asked for untouched.
  for (std::int64_t first = 0; first < kept; first += piece) {
    // The count is in kept cells, but the offset is in array elements, hence the multiplication by
    // the stride.
    range.Add(cells.data() + first * c.stride, std::min(piece, kept - first), c.stride);
  }
  return range.Range();
}

TValueRange RangeOf(const TRangeCase& c) {
  switch (c.type) {
    case dtByte:
      return RangeOf<std::uint8_t>(c);
    case dtInteger:
      return RangeOf<std::int16_t>(c);
    case dtReal:
      return RangeOf<float>(c);
  }
  return {};
}

// 1000 down to 1001 - count: the largest first, the smallest last.
std::vector<double> Falling(int count) {
  // Falling(600) runs from 1000 to 401, with the extremes at its ends: blanking 401 must raise the
  // low to 402, and blanking 1000 must drop the high to 999.
  std::vector<double> cells;
  for (int i = 0; i < count; ++i) cells.push_back(1000 - i);
  return cells;
}

TEST(CellRangeTest, SmallestAndLargestOfTheKeptCells) {
  // A third number inside the expected braces is the count of infinities. When no cell is kept,
  // both ends are kBlankValue; a lone 0 or 255 must still come back as a real value.
  const std::vector<TRangeCase> cases = {
      {"byte cells", dtByte, {3, 7, 1, 9}, std::nullopt, {1, 9}},
      {"byte limits", dtByte, {255, 0, 128}, std::nullopt, {0, 255}},
      {"only the largest byte left", dtByte, {0, 255, 0}, 0, {255, 255}},
      {"only the smallest byte left", dtByte, {255, 0, 255}, 255, {0, 0}},
      {"a blank below the bytes blanks no 255", dtByte, {255, 3}, -1, {3, 255}},
      {"a blank above the bytes blanks no 0", dtByte, {0, 5}, 256, {0, 5}},
      {"integer limits", dtInteger, {-32768, 12, 32767}, std::nullopt, {-32768, 32767}},
      {"a blank not whole blanks no integer", dtInteger, {1, 2}, 1.5, {1, 2}},
      {"a blank beyond the integers", dtInteger, {1, -5}, 40000, {-5, 1}},
      {"every cell blank", dtInteger, {4, 4, 4}, 4, {kBlankValue, kBlankValue}},
      {"no cells", dtReal, {}, std::nullopt, {kBlankValue, kBlankValue}},
      {"NaN left out", dtReal, {kNaN, 2.5, -1}, std::nullopt, {-1, 2.5}},
      {"only NaN", dtReal, {kNaN, kNaN}, std::nullopt, {kBlankValue, kBlankValue}},
      {"infinities left out", dtReal, {kInf, 1, -kInf}, std::nullopt, {1, 1, 2}},
      {"only infinities", dtReal, {kInf, kInf}, std::nullopt, {kBlankValue, kBlankValue, 2}},
      {"a missing-data value blank", dtReal, {-9999, 4, 8}, -9999, {4, 8}},
      {"a blank beyond the floats blanks no infinity", dtReal, {kInf, 2}, 1e39, {2, 2, 1}},
      {"every other cell", dtByte, {9, 1, 5, 2, 7}, std::nullopt, {5, 9}, 2},
      {"strided with a blank", dtReal, {9, 1, 5, 2, 9}, 9, {5, 5}, 2},
      {"longer than one run", dtInteger, Falling(600), std::nullopt, {401, 1000}},
      {"longer than one run, blank at the end", dtInteger, Falling(600), 401, {402, 1000}},
      {"added piece by piece", dtReal, {5, 1, 9, 3}, std::nullopt, {1, 9}, 1, 1},
      {"pieces across runs", dtInteger, Falling(600), 1000, {401, 999}, 1, 100},
  };
  for (const TRangeCase& c : cases) {
    const TValueRange range = RangeOf(c);
    EXPECT_EQ(range.low, c.expected.low) << c.name;
    EXPECT_EQ(range.high, c.expected.high) << c.name;
    EXPECT_EQ(range.infinite, c.expected.infinite) << c.name;
  }
}

}  // namespace
}  // namespace corvamap
