#pragma once

#include <string>
#include <vector>

#include "cli/options.h"
#include "engine/front/set_grids.h"

namespace corvamap {

// Fills a job of its own from the command line's options and `operands`
// (IMAGE or IMAGE MIN MAX) and converts, in the batch dispatch's order: the
// image's header is read before MIN and MAX. --blank replaces the header's
// blank value; any blank value without MIN and MAX takes the value range
// from the cells that are not blank. An --output that is an existing folder
// takes the grid under its usual name.
// Raises the engine's errors, EConvertError before anything is written for
// a --contract that keeps no column or no row of the image, and TUsageError
// for a --blank value that the image's cells cannot hold. With `setGrids`,
// the grid must not be one written earlier in the run, and is added to it.
void RunCliConversion(const TCliOptions& options, const std::vector<std::string>& operands,
                      TSetGrids* setGrids = nullptr);

// Raises TUsageError for an option that no image could satisfy (a --crs
// not understood), as RunCliConversion does before the image is read: a
// set of images checks it once, before the first.
void CheckOptionsBeforeImages(const TCliOptions& options);

}  // namespace corvamap
