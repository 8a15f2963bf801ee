/*
 * Turns the parsed options into one TCliRun, then converts images with it. ResolveCliRun does the
 * work that doesn't depend on an image, so its result can serve a whole set, and reports unusable
 * options as TUsageError before any conversion starts.
 */
#include "cli/cli_conversion.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "crs/grid_system.h"
#include "engine/base/standard_streams.h"
#include "engine/front/output_place.h"

namespace corvamap {

namespace {

// The order of the tests matters: "-" is taken as standard output before any folder is looked for,
// and an existing folder wins over a file name. A path that is no folder names the grid of a
// single image, but is refused for a set.
TOutputPlace OutputPlaceOf(const TCliOptions& options, bool imageSet) {
  if (!options.output) return TOutputPlace::BesideImages();
  const std::string& output = *options.output;
  if (output == "-") {
    if (imageSet) {
      throw TUsageError("--output: the grids of several images cannot go to standard output");
    }
    // A reader that has gone away is a failed write (exit 1), not a signal.
    KeepRunningWhenReaderLeaves();
    return TOutputPlace::File(output);
  }
  if (std::optional<TOutputPlace> folder = TOutputPlace::FolderIfOne(output)) return *folder;
  if (imageSet) throw TUsageError("--output: with several images, PATH must be an existing folder");
  return TOutputPlace::File(output);
}

// An empty result leaves the choice to each image's header.
std::optional<TCrsResolution> ChosenSystem(const TCliOptions& options) {
  if (!options.crs) return std::nullopt;
  try {
    return ResolveCrsSpec(*options.crs);
  } catch (const std::invalid_argument& error) {
    throw TUsageError(error.what());
  }
}

}  // namespace

TCliRun ResolveCliRun(const TCliOptions& options, bool imageSet) {
  TCliRun run;
  run.Choices.Output = OutputPlaceOf(options, imageSet);
  run.Choices.Contract = options.contract;
  run.Choices.GridFormat = options.format;
  run.Choices.Blank = options.blank;
  run.Choices.CellCenters = options.cellCenters;
  run.System = ChosenSystem(options);
  run.Quiet = options.quiet;
  return run;
}

// Needs at least one operand: the first is the image, the rest go along in the request. A system
// given in the options replaces the one named by the header.
TImageOutcome ConvertCliImage(const TCliRun& run, const std::vector<std::string>& operands,
                              TSetGrids* setGrids) {
  const TImageSteps steps{[&run](TConversionJob& job) {
                            if (run.System) return AttachSystem(job, *run.System);
                            AttachSystemNamedByHeader(job);
                          },
                          setGrids};
  const TImageRequest request{operands[0], {operands.begin() + 1, operands.end()}, {}};
  return ConvertImage(request, run.Choices, steps);
}

// ConvertImage hands a failure back in the outcome; here it is thrown again. A blank value the
// grid can't hold becomes a usage error, and other exceptions pass through unchanged.
void RunCliConversion(const TCliRun& run, const std::vector<std::string>& operands) {
  const TImageOutcome outcome = ConvertCliImage(run, operands);
  if (outcome.Converted()) return;
  try {
    std::rethrow_exception(outcome.Error);
  } catch (const EBlankNotHeld& error) {
    throw TUsageError(error.what());
  }
}

}  // namespace corvamap
