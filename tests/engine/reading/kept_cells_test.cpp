/*
 * Checks that the two sources of kept cells, one over a matrix in memory and one over a binary
 * image file, hand over the same cells for the same requests. With a contraction of n, the cells
 * kept are those in every nth row and every nth column. Each image cell holds its own index, so
 * the expected result comes from arithmetic alone. A single reader serves all pieces of a case, so
 * whatever it holds from one piece must not spoil the next.
 */
#include "engine/reading/kept_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/reading/binary_image.h"
#include "engine/reading/binary_image_cells.h"
#include "engine/reading/matrix_cells.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// Kept columns firstKept to endKept of an image row (from 1).
struct TPiece {
  std::int64_t row;
  // Counted from 0 among the kept columns, with endKept left out: {4, 2, 5} asks row 4 for kept
  // columns 2, 3 and 4.
  std::int64_t firstKept;
  std::int64_t endKept;
};

struct TSourceCase {
  std::string name;
  TGridShape shape;
  std::vector<TPiece> pieces;  // asked of one reader, in this order
};

// Every kept row whole, the bottom one first, as the grid body asks.
std::vector<TPiece> KeptRowsBottomFirst(const TGridShape& shape) {
  std::vector<TPiece> pieces;
  // Rounds down to the last full group of rows. A 7 by 9 image contracted by 3 gives rows 9, 6 and
  // 3 with two kept columns each; its seventh column is dropped.
  for (std::int64_t row = shape.rows / shape.contract * shape.contract; row > 0;
       row -= shape.contract) {
    pieces.push_back({row, 0, shape.columns / shape.contract});
  }
  return pieces;
}

// Each image cell holds its index, so a cell handed names itself.
std::vector<float> ImageCells(const TGridShape& shape) {
  std::vector<float> cells(static_cast<std::size_t>(shape.Cells()));
  // Floats hold whole numbers exactly up to 16777216, and the largest image here has 600000 cells,
  // so no two cells share a value.
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<float>(i);
  return cells;
}

std::vector<float> Expected(const TSourceCase& c) {
  std::vector<float> kept;
  for (const TPiece& piece : c.pieces) {
    for (std::int64_t k = piece.firstKept; k < piece.endKept; ++k) {
      // Takes the last cell of each group. With 7 columns and a contraction of 3, kept column 1 of
      // row 6 is index 5 * 7 + 2 * 3 - 1 = 40.
      const std::int64_t index = (piece.row - 1) * c.shape.columns + (k + 1) * c.shape.contract - 1;
      kept.push_back(static_cast<float>(index));
    }
  }
  return kept;
}

// The first kept cell where the two differ; -1 when they agree.
std::ptrdiff_t FirstDifference(const std::vector<float>& handed,
                               const std::vector<float>& expected) {
  // Stops at the end of the shorter list, so a missing or surplus cell is reported at the position
  // where that list ends.
  const auto [h, e] = std::mismatch(handed.begin(), handed.end(), expected.begin(), expected.end());
  if (h == handed.end() && e == expected.end()) return -1;
  return h - handed.begin();
}

template <KeptCellSource Source>
std::vector<float> Handed(const Source& source, const std::vector<TPiece>& pieces) {
  std::vector<float> kept;
  typename Source::TReader reader = source.Reader();
  for (const TPiece& piece : pieces) {
    reader.VisitPiece(piece.row, piece.firstKept, piece.endKept,
                      [&](const float* cells, std::int64_t count, std::int64_t stride) {
                        // One piece may arrive in several calls, each with its own run of cells.
                        // The stride is the distance between kept cells in the buffer, and the
                        // values are copied before the call returns.
                        for (std::int64_t k = 0; k < count; ++k) kept.push_back(cells[k * stride]);
                      });
  }
  return kept;
}

TEST(KeptCellsTest, EverySourceHandsTheKeptCellsAsked) {
  // The order is columns, rows, contraction.
  constexpr TGridShape kSmall{5, 4, 1};
  constexpr TGridShape kTall{1000, 600, 1};  // rows read in several windows
  constexpr TGridShape kWide{300000, 2, 1};  // a row beyond one read
  constexpr TGridShape kContracted{7, 9, 3};
  constexpr TGridShape kFarApart{300000, 1, 1000};  // kept cells of a row in two reads
  // In the last case kept cells 261 and 262 lie at indexes 261999 and 262999, so asking for just
  // these two crosses from one read to the next.
  const std::vector<TSourceCase> cases = {
      {"whole rows", kSmall, KeptRowsBottomFirst(kSmall)},
      {"row pieces", kSmall, {{4, 0, 2}, {4, 2, 5}, {3, 1, 3}, {1, 4, 5}}},
      {"back up to a row read before", kSmall, {{2, 0, 5}, {4, 0, 5}, {1, 0, 5}, {4, 1, 2}}},
      {"many windows", kTall, KeptRowsBottomFirst(kTall)},
      {"wide rows", kWide, {{2, 0, 300000}, {1, 5, 262150}}},
      {"contraction", kContracted, KeptRowsBottomFirst(kContracted)},
      {"contracted pieces", kContracted, {{6, 1, 2}, {3, 0, 1}}},
      {"kept cells far apart", kFarApart, {{1, 0, 300}, {1, 261, 263}}},
  };
  TTempDir dir;
  for (const TSourceCase& c : cases) {
    const std::vector<float> cells = ImageCells(c.shape);
    std::string bytes(cells.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), cells.data(), bytes.size());
    WriteFile(dir / "image.img", bytes);
    TBinaryImage image;
    image.OpenToRead(dir / "image.img");
    image.RequireRecords(c.shape.Cells(), sizeof(float));

    const std::vector<float> expected = Expected(c);
    const TMatrixCells<float> matrix(c.shape, cells.data());
    EXPECT_EQ(FirstDifference(Handed(matrix, c.pieces), expected), -1) << c.name << " in memory";
    const TBinaryImageCells<float> file(c.shape, image);
    EXPECT_EQ(FirstDifference(Handed(file, c.pieces), expected), -1) << c.name << " from a file";
    // Closed only after the last visit, since the file source reads through this image.
    image.Close();
  }
}

}  // namespace
}  // namespace corvamap
