/*
 * Chooses how thinly to sample the kept cells so that both directions fit the room with one common
 * step.
 */
#include "engine/front/preview_grid.h"

#include <algorithm>

namespace corvamap {

namespace {

std::int64_t DividedUp(std::int64_t count, std::int64_t by) {
  return (count + by - 1) / by;
}

}  // namespace

TPreviewGrid PreviewGridOf(const TGridShape& shape, std::int64_t roomColumns,
                           std::int64_t roomRows) {
  const std::int64_t keptColumns = shape.columns / shape.contract;
  const std::int64_t keptRows = shape.rows / shape.contract;
  // With 1000 columns, contraction 3 and room for 100, 333 columns are kept, the step is at least
  // 4, and step 4 draws 84.
  const std::int64_t step =
      std::max({std::int64_t{1}, DividedUp(keptColumns, std::max<std::int64_t>(1, roomColumns)),
                DividedUp(keptRows, std::max<std::int64_t>(1, roomRows))});
  return {shape, step, DividedUp(keptColumns, step), DividedUp(keptRows, step)};
}

}  // namespace corvamap
