#include "engine/batch_dispatch.h"

#include "engine/conversion_job.h"
#include "engine/errors.h"
#include "engine/grid_conversion.h"
#include "engine/image_header.h"
#include "engine/image_layout.h"
#include "engine/locale_float.h"
#include "engine/path_rules.h"

namespace corvamap {

namespace {

void SetPathsFrom(const std::string& image) {
  ConversionJob.InputBase = CutExtension(image);
  ConversionJob.Layout = ChooseLayout(image);
  ConversionJob.OutputPath = ReplaceExtension(ConversionJob.InputBase, ".grd");
}

// A batch run has no one to judge a type box: it stops there, before the
// range arguments are read and before the grid is made.
void ReadImageHeaderOrStop() {
  if (!ReadImageHeader()) throw ETypeNotUnderstood();
}

}  // namespace

bool RunBatchDispatch(const std::vector<std::string>& arguments) {
  TConversionJob& job = ConversionJob;
  if (arguments.size() == 1) {
    SetPathsFrom(arguments[0]);
    ReadImageHeaderOrStop();
    job.RangeFromCells = job.BlankValue.has_value();  // no range given: that of the others
    job.Contract = 1;
    ConvertGrid();
    return true;
  }
  if (arguments.size() == 3) {
    SetPathsFrom(arguments[0]);
    ReadImageHeaderOrStop();
    job.ValueMin = StoreDouble(ParseLocaleFloat(arguments[1]));
    job.ValueMax = StoreDouble(ParseLocaleFloat(arguments[2]));
    job.RangeFromCells = false;
    job.Contract = 1;
    ConvertGrid();
    return true;
  }
  return false;
}

}  // namespace corvamap
