#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/writing/blank_cell.h"
#include "engine/writing/grid_header.h"

namespace corvamap {

// The range of the values a grid header carries.
struct TValueRange {
  double low;
  double high;
  std::int64_t infinite = 0;  // infinite cells left out
};

// The smallest and largest of the cells added, the blank ones, NaN and
// infinities left out: no reader takes an infinite end of a range.
template <typename Cell>
class TCellRange {
 public:
  explicit TCellRange(std::optional<double> blank) : blank_(BlankCell<Cell>(blank)) {}

  // Adds `count` cells, `stride` apart.
  void Add(const Cell* cells, std::int64_t count, std::int64_t stride) {
    if (blank_) return AddKept(cells, count, stride, [b = *blank_](Cell v) { return v != b; });
    AddKept(cells, count, stride, [](Cell) { return true; });
  }

  // Takes in the cells of `earlier` as if they had been added before this
  // range's own: of 0 and -0 the first added is kept, so a range gathered
  // in pieces matches one gathered in order only when joined in order.
  void AddEarlier(const TCellRange& earlier) {
    low_ = std::min(earlier.low_, low_);
    high_ = std::max(earlier.high_, high_);
    infinite_ += earlier.infinite_;
  }

  // The blanking value for both ends when no cell was added.
  TValueRange Range() const {
    if (!(low_ <= high_)) return {kBlankValue, kBlankValue, infinite_};
    return {static_cast<double>(low_), static_cast<double>(high_), infinite_};
  }

 private:
  using Limits = std::numeric_limits<Cell>;

  // A contiguous run goes through small buffers of cells with the left out
  // ones replaced by the neutral ends, in loops the compiler vectorizes (a
  // conditional minimum it does not).
  template <typename Keep>
  void AddKept(const Cell* cells, std::int64_t count, std::int64_t stride, Keep keep) {
    if (stride != 1) {
      for (std::int64_t k = 0; k < count; ++k) AddEach(cells + k * stride, 1, keep);
      return;
    }
    for (std::int64_t first = 0; first < count; first += kRun) {
      AddEach(cells + first, std::min(kRun, count - first), keep);
    }
  }

  template <typename Keep>
  void AddEach(const Cell* cells, std::int64_t count, Keep keep) {
    Cell lows[kRun], highs[kRun];
    std::int64_t infinite = 0;
    for (std::int64_t k = 0; k < count; ++k) {
      const bool infinity = IsInfinite(cells[k]);
      const bool kept = keep(cells[k]);
      infinite += kept && infinity ? 1 : 0;
      lows[k] = kept && !infinity ? cells[k] : kNoLow;
      highs[k] = kept && !infinity ? cells[k] : kNoHigh;
    }
    infinite_ += infinite;
    Cell low = low_, high = high_;
    for (std::int64_t k = 0; k < count; ++k) low = std::min(low, lows[k]);
    for (std::int64_t k = 0; k < count; ++k) high = std::max(high, highs[k]);
    low_ = low;
    high_ = high;
  }

  static bool IsInfinite(Cell value) {
    if constexpr (Limits::has_infinity) {
      return value == Limits::infinity() || value == -Limits::infinity();
    } else {
      return false;
    }
  }

  static constexpr std::int64_t kRun = 256;
  static constexpr Cell kNoLow = Limits::has_infinity ? Limits::infinity() : Limits::max();
  static constexpr Cell kNoHigh = Limits::has_infinity ? -Limits::infinity() : Limits::lowest();
  std::optional<Cell> blank_;
  Cell low_ = kNoLow;
  Cell high_ = kNoHigh;
  std::int64_t infinite_ = 0;
};

}  // namespace corvamap
