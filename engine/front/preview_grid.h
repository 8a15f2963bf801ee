#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reading/kept_cells.h"
#include "engine/writing/blank_cell.h"
#include "engine/writing/grid_header.h"

namespace corvamap {

// The cells a preview draws: every step-th kept cell each way, the first
// kept row and column first; the image's first row on top.
struct TPreviewGrid {
  TGridShape shape;
  std::int64_t step = 1;
  std::int64_t columns = 0;
  std::int64_t rows = 0;

  std::int64_t Cells() const { return columns * rows; }
  // Image cells from one drawn cell of a row to the next.
  std::int64_t Stride() const { return step * shape.contract; }
  // The image row and column (from 0) of a drawn row and column: kept
  // column k is image column (k+1)*contract from 1.
  std::int64_t ImageRow(std::int64_t row) const { return (row * step + 1) * shape.contract - 1; }
  std::int64_t ImageColumn(std::int64_t column) const {
    return (column * step + 1) * shape.contract - 1;
  }
  // The image cell (from 0, top row first) of a drawn cell.
  std::int64_t ImageCell(std::int64_t column, std::int64_t row) const {
    return ImageRow(row) * shape.columns + ImageColumn(column);
  }
};

// The smallest step whose drawn cells fit the room each way; a room of
// less than a cell is taken as one.
TPreviewGrid PreviewGridOf(const TGridShape& shape, std::int64_t roomColumns,
                           std::int64_t roomRows);

// The drawn cells in the order of the image file, for a reader that passes
// each image cell once, front to back.
class TSampleCursor {
 public:
  explicit TSampleCursor(const TPreviewGrid& grid)
      : grid_(grid), cell_(grid.Cells() > 0 ? grid.ImageCell(0, 0) : 0) {}

  bool Done() const { return index_ == grid_.Cells(); }
  // The image cell of the next drawn cell, and its place in the preview.
  std::int64_t Cell() const { return cell_; }
  std::size_t Index() const { return static_cast<std::size_t>(index_); }

  void Advance() {
    ++index_;
    if (index_ % grid_.columns != 0) {
      cell_ += grid_.Stride();
    } else if (!Done()) {
      cell_ = grid_.ImageCell(0, index_ / grid_.columns);
    }
  }

 private:
  const TPreviewGrid& grid_;
  std::int64_t cell_;
  std::int64_t index_ = 0;
};

// Puts the grid's blanking value in the drawn cells that the conversion
// blanks: those equal to the blank as a cell of the image's type, or, for
// a NaN blank, those that are not a number.
template <typename Cell>
void BlankOut(std::vector<float>& cells, std::optional<double> blankValue) {
  const std::optional<Cell> blank = BlankCell<Cell>(blankValue);
  if (!blank) return;
  const auto value = static_cast<float>(*blank);
  const bool notANumber = std::isnan(value);
  for (float& cell : cells) {
    if (notANumber ? std::isnan(cell) : cell == value) cell = static_cast<float>(kBlankValue);
  }
}

}  // namespace corvamap
