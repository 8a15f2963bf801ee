#pragma once

#include "engine/base/conversion_job.h"

namespace corvamap {

// Converts the image job.InputBase + ".img" (".rst" in the newer layout)
// into the Surfer grid at job.OutputPath (or on standard output) in the
// job's GridFormat: a header, then the kept cells, the bottom row first,
// keeping every Contract-th row and column. Either the grid is complete on
// disk, or an error is raised and no grid is left (an existing one stays as
// it was). A grid the format cannot hold raises EConvertError, and an output
// that is the image or its header EOutputIsInput, before any file is opened.
// A missing image is shown as "inputfile not found" before the error its
// first read raises. The job's companion files are written with a grid on
// disk, complete or not at all as the grid is; on standard output, none.
void ConvertGrid(const TConversionJob& job);

}  // namespace corvamap
