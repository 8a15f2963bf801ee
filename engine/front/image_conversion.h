#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/front/run_choices.h"
#include "engine/front/set_grids.h"

namespace corvamap {

// One image to convert: named, with the MIN and MAX arguments when given;
// or a job whose header has been read and whose range has been chosen (the
// window's), which is converted as it stands.
struct TImageRequest {
  std::string Image;
  std::vector<std::string> RangeArguments;  // none, or MIN and MAX
  std::optional<TConversionJob> HeaderRead;
};

// What differs between the callers, passed in: the step that attaches the
// grid's coordinate-system files (it stands above the engine), and the
// grids of the run that no later image may replace. Warnings, progress and
// cancel go through the hooks the caller has installed.
struct TImageSteps {
  std::function<void(TConversionJob&)> AttachSystem;
  TSetGrids* SetGrids = nullptr;
};

// What became of one image: the job as far as it got, the text of every box
// shown on the way, and the error that stopped it, if any.
struct TImageOutcome {
  TConversionJob Job;
  std::vector<std::string> Boxes;
  std::exception_ptr Error;
  std::string ErrorMessage;  // the error's own text
  std::string ErrorDetail;   // the file it is about and why, if known

  bool Converted() const { return !Error; }
  // The error as the standard exception report shows it.
  std::string ErrorReport() const;
};

// The one road from a named image to its grid and companion files: the
// paths, the header (a type not understood stops it), --blank, the range
// arguments, the contraction, format and cell centres, the set's rule, the
// coordinate system, then the grid. An error it raises (an engine error, or
// memory running out) ends the image and is returned, not shown; a cancel
// still propagates.
TImageOutcome ConvertImage(const TImageRequest& request, const TRunChoices& run,
                           const TImageSteps& steps = {});

// Replaces the header's blank value of a job whose header has been read by
// the choice, when one was made: the flag of either header, none, or a
// value (raising EBlankNotHeld when the cells cannot hold it).
void ApplyBlankChoice(TConversionJob& job, const TBlankChoice& blank);

// A --blank value that the image's cells cannot hold: no cell would match.
class EBlankNotHeld : public EConvertError {
 public:
  using EConvertError::EConvertError;
};

}  // namespace corvamap
