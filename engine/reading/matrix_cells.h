#pragma once

#include <cstdint>

#include "engine/reading/kept_cells.h"

namespace corvamap {

// The kept cells of an image held in memory, top row first. It keeps no
// state, so it is its own reader.
template <typename Cell>
class TMatrixCells {
 public:
  using TCell = Cell;
  using TReader = TMatrixCells;

  TMatrixCells(const TGridShape& shape, const Cell* cells) : shape_(shape), cells_(cells) {}

  const TGridShape& Shape() const { return shape_; }
  TMatrixCells Reader() const { return *this; }

  template <typename Visit>
  void VisitPiece(std::int64_t row, std::int64_t firstKept, std::int64_t endKept,
                  Visit visit) const {
    const Cell* rowCells = cells_ + (row - 1) * shape_.columns;
    visit(rowCells + (firstKept + 1) * shape_.contract - 1, endKept - firstKept, shape_.contract);
  }

 private:
  TGridShape shape_;
  const Cell* cells_;
};

}  // namespace corvamap
