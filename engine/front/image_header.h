#pragma once

#include "engine/base/conversion_job.h"

namespace corvamap {

// Reads the header of the job's layout into it: the old documentation file
// (ReadDocFile) or the newer raster documentation file (ReadRdcFile). Only
// the newer header can ask for blank cells, so after the old one the job
// has no blank value. Returns false when the old header's data type or file
// type was not understood (ReadDocFile); the newer header raises instead.
bool ReadImageHeader(TConversionJob& job);

}  // namespace corvamap
