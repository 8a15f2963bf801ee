#pragma once

#include <string>
#include <vector>

#include "cli/cli_conversion.h"
#include "progress_line.h"

namespace corvamap {

// Converts each image the operands name (ImagesOfSet) on its own, one after
// another, with the run's choices (ConvertCliImage): one that fails leaves
// no grid and the others go on; files that are no image are skipped, with
// one line that counts them. Every message line starts with the image's name; the progress line
// tells which image of how many. Returns the exit status: 1 when any
// failed, after a line that says how many.
int RunCliImageSet(const TCliRun& run, const std::vector<std::string>& operands,
                   TProgressLine& progress);

}  // namespace corvamap
