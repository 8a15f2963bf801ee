#pragma once

#include "engine/conversion_job.h"
#include "engine/writing/grid_header.h"

namespace corvamap {

// The grid header of a job, its value range as the job gives it: the kept
// columns and rows, and as limits the image's outer edges, or with
// CellCenters the centres of the outer kept cells (kept rows counted from
// the top, as the image stores them). The job's sizes must be valid.
TGridHeader GridHeaderOf(const TConversionJob& job);

}  // namespace corvamap
