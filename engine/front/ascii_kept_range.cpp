#include "engine/front/ascii_kept_range.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/reading/ascii_cells.h"

namespace corvamap {

namespace {

// The kept cells' range gathered top row first. The grid's range walks
// them bottom row first, and of 0 and -0 keeps the first it meets: each
// row is gathered on its own and put before the rows above it.
class TTopDownRange {
 public:
  TTopDownRange(const TGridShape& shape, std::optional<double> blank)
      : shape_(shape),
        keptColumns_(shape.columns / shape.contract),
        blank_(blank),
        row_(blank),
        total_(blank) {}

  // The image cells from `first` (from 0), `count` of them.
  void Add(const float* cells, std::int64_t first, std::int64_t count) {
    for (std::int64_t at = first; at < first + count;) {
      const std::int64_t row = at / shape_.columns;
      const std::int64_t rowStart = row * shape_.columns;
      const std::int64_t end = std::min(first + count, rowStart + shape_.columns);
      if (IsKept(row)) {
        const std::int64_t from = KeptFrom(at - rowStart), to = KeptFrom(end - rowStart);
        if (from < to) {
          row_.Add(cells + (rowStart + Column(from) - first), to - from, shape_.contract);
        }
      }
      if (end == rowStart + shape_.columns) EndRow();
      at = end;
    }
  }

  // The cells from `first` to the last are 0: the text ended.
  void AddZerosFrom(std::int64_t first) {
    if (first >= shape_.Cells() || keptColumns_ == 0) return;
    constexpr float kZero = 0;
    const std::int64_t row = first / shape_.columns;
    if (IsKept(row) && KeptFrom(first - row * shape_.columns) < keptColumns_) {
      row_.Add(&kZero, 1, 1);
    }
    EndRow();
    const std::int64_t lastKeptRow = shape_.rows / shape_.contract * shape_.contract - 1;
    if (lastKeptRow > row) {
      TCellRange<float> below(blank_);
      below.Add(&kZero, 1, 1);
      total_.AddEarlier(below);
    }
  }

  TValueRange Range() const { return total_.Range(); }

 private:
  bool IsKept(std::int64_t row) const { return (row + 1) % shape_.contract == 0; }
  // The image column (from 0) of kept column k.
  std::int64_t Column(std::int64_t k) const { return (k + 1) * shape_.contract - 1; }
  // The first kept column at or after image column `column` (from 0).
  std::int64_t KeptFrom(std::int64_t column) const {
    return std::min(keptColumns_, (column + shape_.contract) / shape_.contract - 1);
  }

  void EndRow() {
    total_.AddEarlier(row_);
    row_ = TCellRange<float>(blank_);
  }

  TGridShape shape_;
  std::int64_t keptColumns_;
  std::optional<double> blank_;
  TCellRange<float> row_;    // of the row being read
  TCellRange<float> total_;  // of the rows above it
};

}  // namespace

std::optional<TValueRange> AsciiKeptRange(TTextFile& image, const TGridShape& shape,
                                          std::optional<double> blank, const TProceed& proceed) {
  TTopDownRange range(shape, blank);
  TAsciiCellReader reader(image);
  std::vector<float> window(static_cast<std::size_t>(kAsciiWindowCells));
  const std::int64_t count = shape.Cells();
  std::int64_t first = 0;
  while (first < count) {
    if (!proceed(static_cast<double>(first) / static_cast<double>(count))) return std::nullopt;
    const std::int64_t read =
        reader.Read(window.data(), std::min(kAsciiWindowCells, count - first));
    if (read == 0) break;
    range.Add(window.data(), first, read);
    first += read;
  }
  range.AddZerosFrom(first);
  return range.Range();
}

}  // namespace corvamap
