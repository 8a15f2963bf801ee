#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/front/image_conversion.h"

namespace corvamap {

// The line the window shows when a grid is written:
// "dem.grd written: 4096 x 4096 nodes, 419 MB, 0.31 s".
QString GridDoneText(const TConversionJob& job, std::int64_t milliseconds);

// For a set: "12 grids written in grids/, 1 failed"; "beside their images"
// without a folder.
QString SetDoneText(const std::vector<TImageOutcome>& outcomes, const QString& folder);

}  // namespace corvamap
