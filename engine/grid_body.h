#pragma once

#include <cstdint>

#include "engine/reading/binary_image.h"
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
// one per line, the bottom kept row first. A binary image is read row by
// row straight from the file; an ASCII image's cells are in memory.
template <typename Cell>
void WriteBinaryBody(const TGridShape& shape, const TBinaryImage& image, TGridWriter& grid);
void WriteMatrixBody(const TGridShape& shape, const float* cells, TGridWriter& grid);

extern template void WriteBinaryBody<std::uint8_t>(const TGridShape&, const TBinaryImage&,
                                                   TGridWriter&);
extern template void WriteBinaryBody<std::int16_t>(const TGridShape&, const TBinaryImage&,
                                                   TGridWriter&);
extern template void WriteBinaryBody<float>(const TGridShape&, const TBinaryImage&, TGridWriter&);

}  // namespace corvamap
