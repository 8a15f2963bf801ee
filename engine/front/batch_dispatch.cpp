#include "engine/front/batch_dispatch.h"

#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/base/path_rules.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "engine/numbers/locale_float.h"

namespace corvamap {

void SetBatchPaths(TConversionJob& job, const std::string& image) {
  job.InputBase = CutExtension(image);
  job.Layout = ChooseLayout(image);
  job.NameCase = NameCaseOf(image);
  job.OutputPath = ReplaceExtension(job.InputBase, ".grd");
}

void ReadImageHeaderOrStop(TConversionJob& job) {
  if (!ReadImageHeader(job)) throw ETypeNotUnderstood();
}

void TakeRangeArguments(TConversionJob& job, const std::vector<std::string>& arguments) {
  const bool rangeGiven = arguments.size() == 3;
  if (rangeGiven) {
    job.ValueMin = StoreDouble(ParseLocaleFloat(arguments[1]));
    job.ValueMax = StoreDouble(ParseLocaleFloat(arguments[2]));
  }
  job.RangeFromCells = job.BlankValue.has_value() && !rangeGiven;
}

bool RunBatchDispatch(TConversionJob& job, const std::vector<std::string>& arguments,
                      const std::function<void(TConversionJob&)>& beforeConversion) {
  if (arguments.size() != 1 && arguments.size() != 3) return false;
  SetBatchPaths(job, arguments[0]);
  ReadImageHeaderOrStop(job);
  TakeRangeArguments(job, arguments);
  job.Contract = 1;
  if (beforeConversion) beforeConversion(job);
  ConvertGrid(job);
  return true;
}

}  // namespace corvamap
