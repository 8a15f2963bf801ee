#include "engine/front/batch_dispatch.h"

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/base/path_rules.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "engine/numbers/locale_float.h"

namespace corvamap {

void SetBatchPaths(const std::string& image) {
  ConversionJob.InputBase = CutExtension(image);
  ConversionJob.Layout = ChooseLayout(image);
  ConversionJob.OutputPath = ReplaceExtension(ConversionJob.InputBase, ".grd");
}

void ReadImageHeaderOrStop() {
  if (!ReadImageHeader()) throw ETypeNotUnderstood();
}

void TakeRangeArguments(const std::vector<std::string>& arguments) {
  TConversionJob& job = ConversionJob;
  const bool rangeGiven = arguments.size() == 3;
  if (rangeGiven) {
    job.ValueMin = StoreDouble(ParseLocaleFloat(arguments[1]));
    job.ValueMax = StoreDouble(ParseLocaleFloat(arguments[2]));
  }
  job.RangeFromCells = job.BlankValue.has_value() && !rangeGiven;
}

bool RunBatchDispatch(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1 && arguments.size() != 3) return false;
  SetBatchPaths(arguments[0]);
  ReadImageHeaderOrStop();
  TakeRangeArguments(arguments);
  ConversionJob.Contract = 1;
  ConvertGrid();
  return true;
}

}  // namespace corvamap
