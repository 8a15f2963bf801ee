#pragma once

#include "cli/options.h"
#include "progress_line.h"

namespace corvamap {

// Converts each operand as an image of its own, one after another, with the
// options (RunCliConversion): one that fails leaves no grid and the others
// go on. Every message line starts with the image's name; the progress line
// tells which image of how many. Returns the exit status: 1 when any
// failed, after a line that says how many. Raises TUsageError before
// anything is read when --output names no existing folder, or for a --crs
// not understood.
int RunCliImageSet(const TCliOptions& options, TProgressLine& progress);

}  // namespace corvamap
