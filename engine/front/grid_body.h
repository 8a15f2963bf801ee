#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/conversion_job.h"
#include "engine/reading/binary_image.h"
#include "engine/writing/cell_range.h"
#include "engine/writing/cell_writers.h"
#include "engine/writing/grid_writer.h"

namespace corvamap {

// The image's size and the contraction, in 64 bits.
struct TGridShape {
  std::int64_t columns;
  std::int64_t rows;
  std::int64_t contract;
  std::int64_t Cells() const { return columns * rows; }
};

// Writes the grid body: the kept cells (every contract-th row and column),
// the bottom kept row first, each row from left to right; in the ASCII grid
// one per line, in the binary grids as float32 (Surfer 6) or float64
// (Surfer 7). A binary image is read row by row straight from the file; an
// ASCII image's cells are in memory.
template <typename Cell>
void WriteBinaryBody(const TGridShape& shape, const TBodyForm& form, const TBinaryImage& image,
                     TGridWriter& grid);
void WriteMatrixBody(const TGridShape& shape, const TBodyForm& form, const float* cells,
                     TGridWriter& grid);

// The range of the kept cells that are not blank, NaN left out; the
// blanking value for both ends when there is none.
template <typename Cell>
TValueRange KeptBinaryCellRange(const TGridShape& shape, std::optional<double> blank,
                                const TBinaryImage& image);
TValueRange KeptMatrixCellRange(const TGridShape& shape, std::optional<double> blank,
                                const float* cells);

extern template void WriteBinaryBody<std::uint8_t>(const TGridShape&, const TBodyForm&,
                                                   const TBinaryImage&, TGridWriter&);
extern template TValueRange KeptBinaryCellRange<std::uint8_t>(const TGridShape&,
                                                              std::optional<double>,
                                                              const TBinaryImage&);
extern template void WriteBinaryBody<std::int16_t>(const TGridShape&, const TBodyForm&,
                                                   const TBinaryImage&, TGridWriter&);
extern template TValueRange KeptBinaryCellRange<std::int16_t>(const TGridShape&,
                                                              std::optional<double>,
                                                              const TBinaryImage&);
extern template void WriteBinaryBody<float>(const TGridShape&, const TBodyForm&,
                                            const TBinaryImage&, TGridWriter&);
extern template TValueRange KeptBinaryCellRange<float>(const TGridShape&, std::optional<double>,
                                                       const TBinaryImage&);

}  // namespace corvamap
