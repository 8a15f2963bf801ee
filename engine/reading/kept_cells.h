#pragma once

#include <concepts>
#include <cstdint>

namespace corvamap {

// The image's size and the contraction, in 64 bits. The kept cells are
// those of every contract-th row and column.
struct TGridShape {
  std::int64_t columns;
  std::int64_t rows;
  std::int64_t contract;
  std::int64_t Cells() const { return columns * rows; }
};

// What a source hands: `count` kept cells, `stride` apart.
template <typename Cell>
using TVisitKept = void (*)(const Cell* cells, std::int64_t count, std::int64_t stride);

// A source of an image's kept cells, one kind per image layout, so the grid
// body and the cell range walk every layout the same way. Reader() gives a
// reader for one thread; reader.VisitPiece(row, firstKept, endKept, visit)
// calls visit(cells, count, stride) for the kept cells of image row `row`
// (from 1), kept columns firstKept to endKept (from 0; kept column k is
// image column (k+1)*contract), in order. Pieces are asked for bottom row
// first, by several readers at once: a layout that reads only front to back
// holds or indexes its rows before it hands any.
template <typename Source>
concept KeptCellSource = requires(const Source& source, typename Source::TReader& reader,
                                  std::int64_t index, TVisitKept<typename Source::TCell> visit) {
  { source.Shape() } -> std::same_as<const TGridShape&>;
  { source.Reader() } -> std::same_as<typename Source::TReader>;
  reader.VisitPiece(index, index, index, visit);
};

}  // namespace corvamap
