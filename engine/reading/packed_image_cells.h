#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/in_out_codes.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/kept_cells.h"
#include "engine/reading/packed_image.h"

namespace corvamap {

// The kept cells of a packed binary image, decoded from the file: each
// piece from the nearest mark of the index before it, so memory stays flat
// however the pieces are asked for.
template <typename Cell>
class TPackedImageCells {
 public:
  using TCell = Cell;

  // A thread's decoding: its place in the stream and the piece's cells.
  class TReader {
   public:
    explicit TReader(const TPackedImageCells& source)
        : source_(&source), pairs_(source.image_, source.form_) {}

    template <typename Visit>
    void VisitPiece(std::int64_t row, std::int64_t firstKept, std::int64_t endKept, Visit visit) {
      const std::int64_t contract = source_->shape_.contract;
      const std::int64_t first =
          (row - 1) * source_->shape_.columns + (firstKept + 1) * contract - 1;
      const std::int64_t count = endKept - firstKept;
      kept_.resize(static_cast<std::size_t>(count));
      MoveTo(first);
      std::int64_t cell = first;
      for (std::int64_t k = 0;;) {
        k = FillFromRun(k, count, cell, contract);
        if (k == count) break;
        NextRun();
      }
      visit(kept_.data(), count, std::int64_t{1});
    }

   private:
    // Stores the kept cells of the current run from kept cell k, `cell`
    // being its image cell; returns the next k. A step at a time when
    // contracted: a division per run would cost more.
    std::int64_t FillFromRun(std::int64_t k, std::int64_t count, std::int64_t& cell,
                             std::int64_t contract) {
      const std::int64_t runEnd = runFirst_ + run_.count;
      const auto value = static_cast<Cell>(run_.value);
      if (contract == 1) {
        const std::int64_t inRun = std::min(count - k, runEnd - cell);
        std::fill_n(kept_.data() + k, inRun, value);
        cell += inRun;
        return k + inRun;
      }
      for (; k < count && cell < runEnd; ++k, cell += contract) {
        kept_[static_cast<std::size_t>(k)] = value;
      }
      return k;
    }

    // Makes the current run the one holding `cell`, from the nearest mark
    // when the cell lies behind or a mark lies ahead.
    void MoveTo(std::int64_t cell) {
      const TPackedIndex& index = source_->index_;
      const TPackedMark& mark = index.marks[static_cast<std::size_t>(cell / index.step)];
      if (!placed_ || cell < runFirst_ || mark.firstCell > runFirst_) {
        pairs_.Seek(mark.offset);
        runFirst_ = mark.firstCell;
        run_.count = 0;
        NextRun();
        placed_ = true;
      }
      while (runFirst_ + run_.count <= cell) NextRun();
    }

    // The index pass checked the stream; a file cut since fails here.
    void NextRun() {
      runFirst_ += run_.count;
      if (!pairs_.Next(run_) || run_.count == 0) throw source_->image_.EndsEarly();
    }

    const TPackedImageCells* source_;
    TPackedPairs pairs_;
    TPackedRun run_{0, 0};
    std::int64_t runFirst_ = 0;
    bool placed_ = false;
    std::vector<Cell> kept_;
  };

  // `index` comes from IndexPackedImage over the same image and form.
  TPackedImageCells(const TGridShape& shape, const TBinaryImage& image, const TPackedIndex& index,
                    bool bigEndian = false)
      : shape_(shape), image_(image), index_(index), form_{sizeof(Cell) == 2, bigEndian} {}

  const TGridShape& Shape() const { return shape_; }
  TReader Reader() const { return TReader(*this); }

 private:
  TGridShape shape_;
  const TBinaryImage& image_;
  const TPackedIndex& index_;
  TPackedForm form_;
};

}  // namespace corvamap
