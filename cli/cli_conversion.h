#pragma once

#include "cli/options.h"

namespace corvamap {

// Fills a job of its own from the command line and converts, in the batch
// dispatch's order: the image's header is read before MIN and MAX. --blank
// replaces the header's blank value; any blank value without MIN and MAX
// takes the value range from the cells that are not blank.
// Raises the engine's errors, EConvertError before anything is written for
// a --contract that keeps no column or no row of the image, and TUsageError
// for a --blank value that the image's cells cannot hold.
void RunCliConversion(const TCliOptions& options);

}  // namespace corvamap
