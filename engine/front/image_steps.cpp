/*
 * Fills a job step by step: paths first, then the header found through them, then the range, which
 * depends on the header's blank value.
 */
#include "engine/front/image_steps.h"

#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/base/path_rules.h"
#include "engine/front/image_header.h"
#include "engine/numbers/locale_float.h"

namespace corvamap {

// For dem.rst the input base is dem and the grid is dem.grd.
void SetBatchPaths(TConversionJob& job, const std::string& image) {
  job.ImageName = image;
  job.InputBase = CutExtension(image);
  job.Layout = ChooseLayout(image);
  job.NameCase = NameCaseOf(image);
  job.OutputPath = ReplaceExtension(job.InputBase, ".grd");
}

void ReadImageHeaderOrStop(TConversionJob& job) {
  if (!ReadImageHeader(job)) throw ETypeNotUnderstood();
}

void TakeRangeArguments(TConversionJob& job, const std::vector<std::string>& range) {
  const bool rangeGiven = range.size() == 2;
  if (rangeGiven) {
    job.ValueMin = StoreDouble(ParseTypedFloat(range[0]));
    job.ValueMax = StoreDouble(ParseTypedFloat(range[1]));
  }
  // Must run after the blank value is settled. Any count of arguments other than two leaves the
  // header's range in place.
  job.RangeFromCells = job.BlankValue.has_value() && !rangeGiven;
}

}  // namespace corvamap
