#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "crs/coordinate_system.h"
#include "engine/front/image_conversion.h"
#include "engine/front/run_choices.h"
#include "engine/front/set_grids.h"

namespace corvamap {

// The command line's options resolved once, before the first image.
struct TCliRun {
  TRunChoices Choices;
  std::optional<TCrsResolution> System;  // --crs, in place of each header's
  bool Quiet = false;                    // no warnings
};

// Raises TUsageError for an option that no image could satisfy (a --crs
// not understood), and with several images (`imageSet`) for an --output
// that names no existing folder, that check first. An --output that is an
// existing folder takes each grid under its usual name.
TCliRun ResolveCliRun(const TCliOptions& options, bool imageSet);

// One image of the command line (the operands IMAGE or IMAGE MIN MAX), in
// the batch dispatch's order: the image's header is read before MIN and MAX.
// --blank replaces the header's blank value; any blank value without MIN
// and MAX takes the value range from the cells that are not blank. With
// `setGrids`, the grid must not be one written earlier in the run, and is
// added to it.
TImageOutcome ConvertCliImage(const TCliRun& run, const std::vector<std::string>& operands,
                              TSetGrids* setGrids = nullptr);

// ConvertCliImage for the only image of the run: raises the error that
// stopped it, and TUsageError for a --blank value that the image's cells
// cannot hold.
void RunCliConversion(const TCliRun& run, const std::vector<std::string>& operands);

}  // namespace corvamap
