#pragma once

#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/front/image_conversion.h"

namespace corvamap {

// The batch run of `corvamap IMAGE [MIN MAX]`. With one argument (the
// image) or three (the image, the minimum and the maximum value) it
// converts the image as the command line does without options (ConvertImage,
// with `steps`), leaves the job as far as it got in `job`, and returns true:
// the program should end. Any other count does nothing and returns false.
// The error that stopped the image is raised again here; a header whose data
// type or file type is not understood raises ETypeNotUnderstood after its
// box.
bool RunBatchDispatch(TConversionJob& job, const std::vector<std::string>& arguments,
                      const TImageSteps& steps = {});

}  // namespace corvamap
