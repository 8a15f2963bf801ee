#pragma once

#include <string>
#include <vector>

#include "engine/base/conversion_job.h"

namespace corvamap {

// The steps of one named image before its grid, in their order; the first
// is also the window's when an image is chosen.

// The job's input, layout and grid path beside the image.
void SetBatchPaths(TConversionJob& job, const std::string& image);
// A batch run has no one to judge a type box: it stops there, before the
// range arguments are read and before the grid is made.
void ReadImageHeaderOrStop(TConversionJob& job);
// MIN and MAX (`range`, when not empty) replace the header's range; without
// them a blank value takes the range of the other cells.
void TakeRangeArguments(TConversionJob& job, const std::vector<std::string>& range);

}  // namespace corvamap
