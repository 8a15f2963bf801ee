#pragma once

#include "engine/conversion_job.h"

namespace corvamap {

// Reads the header of the job's layout into it: the old documentation file
// (ReadDocFile) or the newer raster documentation file (ReadRdcFile). Only
// the newer header can ask for blank cells, so after the old one the job
// has no blank value.
void ReadImageHeader(TConversionJob& job);

// The front the shell and the command line call: reads into the
// ConversionJob.
void ReadImageHeader();

}  // namespace corvamap
