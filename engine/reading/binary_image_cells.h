#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/reading/binary_image.h"
#include "engine/reading/byte_order.h"
#include "engine/reading/kept_cells.h"

namespace corvamap {

// The kept cells of a binary image, read straight from the file.
template <typename Cell>
class TBinaryImageCells {
 public:
  using TCell = Cell;

  // A thread's reads. Without contraction the rows a block of the body
  // needs lie together in the file, so several are read at once; otherwise
  // only the stretch of a row that holds kept cells, a chunk at a time.
  class TReader {
   public:
    TReader(const TGridShape& shape, const TBinaryImage& image, bool bigEndian)
        : shape_(shape), image_(image), bigEndian_(bigEndian) {}

    template <typename Visit>
    void VisitPiece(std::int64_t row, std::int64_t firstKept, std::int64_t endKept, Visit visit) {
      const std::int64_t columns = shape_.columns;
      if (shape_.contract == 1 && columns <= kChunkCells) {
        return visit(WindowRow(row) + firstKept, endKept - firstKept, std::int64_t{1});
      }
      const std::int64_t contract = shape_.contract;
      const std::int64_t keptPerChunk = std::max<std::int64_t>(1, kChunkCells / contract);
      for (std::int64_t kept = firstKept; kept < endKept; kept += keptPerChunk) {
        const std::int64_t count = std::min(keptPerChunk, endKept - kept);
        const std::int64_t firstCell = (kept + 1) * contract - 1;  // from 0
        Read((row - 1) * columns + firstCell, (count - 1) * contract + 1);
        visit(cells_.data(), count, contract);
      }
    }

   private:
    // Image cells read at once: bounds memory for wide images.
    static constexpr std::int64_t kChunkCells = std::int64_t{1} << 18;

    // The row (from 1) out of a window of rows ending at it, read when needed.
    const Cell* WindowRow(std::int64_t row) {
      const std::int64_t columns = shape_.columns;
      if (row < windowFirst_ || row >= windowFirst_ + windowRows_) {
        windowRows_ = std::min(row, std::max<std::int64_t>(1, kChunkCells / columns));
        windowFirst_ = row - windowRows_ + 1;
        Read((windowFirst_ - 1) * columns, windowRows_ * columns);
      }
      return cells_.data() + (row - windowFirst_) * columns;
    }

    void Read(std::int64_t firstCell, std::int64_t count) {
      cells_.resize(static_cast<std::size_t>(count));
      image_.ReadAt(firstCell * std::int64_t{sizeof(Cell)}, cells_.data(),
                    cells_.size() * sizeof(Cell));
      if (bigEndian_) ReverseByteOrder(cells_.data(), cells_.size());
    }

    TGridShape shape_;
    const TBinaryImage& image_;
    bool bigEndian_;
    std::vector<Cell> cells_;
    std::int64_t windowFirst_ = 0;
    std::int64_t windowRows_ = 0;
  };

  // The image must hold the shape's cells (RequireRecords). `bigEndian`:
  // its cells are stored high byte first.
  TBinaryImageCells(const TGridShape& shape, const TBinaryImage& image, bool bigEndian = false)
      : shape_(shape), image_(image), bigEndian_(bigEndian) {}

  const TGridShape& Shape() const { return shape_; }
  TReader Reader() const { return TReader(shape_, image_, bigEndian_); }

 private:
  TGridShape shape_;
  const TBinaryImage& image_;
  bool bigEndian_;
};

}  // namespace corvamap
