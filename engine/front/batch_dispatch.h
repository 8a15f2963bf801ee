#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"

namespace corvamap {

// The command-line conversion. With one argument (the image) or three (the
// image, the minimum and the maximum value) it fills `job`, reads the
// image's header, converts, and returns true: the program should end. Any
// other count does nothing and returns false. Raised errors stop it and
// reach the caller; a header whose data type or file type is not understood
// raises ETypeNotUnderstood after its box. `beforeConversion`, when given,
// completes the job just before the grid is made (its companion files).
bool RunBatchDispatch(TConversionJob& job, const std::vector<std::string>& arguments,
                      const std::function<void(TConversionJob&)>& beforeConversion = {});

// The steps of a batch run, shared with corvamap-cli's options (and the
// first with the window's open button).
// The job's input, layout and grid path beside the image.
void SetBatchPaths(TConversionJob& job, const std::string& image);
// A batch run has no one to judge a type box: it stops there, before the
// range arguments are read and before the grid is made.
void ReadImageHeaderOrStop(TConversionJob& job);
// MIN MAX, when given, replace the header's range; without them a blank
// value takes the range of the other cells.
void TakeRangeArguments(TConversionJob& job, const std::vector<std::string>& arguments);

}  // namespace corvamap
