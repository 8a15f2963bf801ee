#include "cli/cli_conversion.h"

#include <cmath>
#include <csignal>

#include "engine/conversion_job.h"
#include "engine/errors.h"
#include "engine/grid_conversion.h"
#include "engine/image_header.h"
#include "engine/image_layout.h"
#include "engine/locale_float.h"
#include "engine/path_rules.h"

namespace corvamap {

namespace {

// Byte and integer cells are compared as themselves: the value must be one.
void CheckBlankFitsCells(const TConversionJob& job, double blank) {
  constexpr struct {
    TDataType type;
    double low;
    double high;
  } kWholeRanges[] = {{dtByte, 0, 255}, {dtInteger, -32768, 32767}};
  if (job.IsAscii) return;
  for (const auto& range : kWholeRanges) {
    if (job.DataType == range.type &&
        (blank != std::trunc(blank) || blank < range.low || blank > range.high)) {
      throw TUsageError("--blank: " + std::string(job.DataType == dtByte ? "byte" : "integer") +
                        " images hold whole numbers from " + std::to_string(int(range.low)) +
                        " to " + std::to_string(int(range.high)));
    }
  }
}

}  // namespace

void RunCliConversion(const TCliOptions& options) {
  TConversionJob& job = ConversionJob;
  const std::string& image = options.arguments[0];
  job.InputBase = CutExtension(image);
  job.Layout = ChooseLayout(image);
  job.OutputPath = options.output.value_or(ReplaceExtension(job.InputBase, ".grd"));
  job.OutputToStdout = job.OutputPath == "-";
  // A reader that has gone away is a failed write (exit 1), not a signal.
  if (job.OutputToStdout) std::signal(SIGPIPE, SIG_IGN);
  // As in the batch dispatch: no one is there to judge a type box.
  if (!ReadImageHeader()) throw ETypeNotUnderstood();
  if (options.blank.given) {
    if (options.blank.value) CheckBlankFitsCells(job, *options.blank.value);
    job.BlankValue = options.blank.value;
  }
  const bool rangeGiven = options.arguments.size() == 3;
  if (rangeGiven) {
    job.ValueMin = StoreDouble(ParseLocaleFloat(options.arguments[1]));
    job.ValueMax = StoreDouble(ParseLocaleFloat(options.arguments[2]));
  }
  job.RangeFromCells = job.BlankValue.has_value() && !rangeGiven;
  job.Contract = options.contract;
  job.GridFormat = options.format;
  job.CellCenters = options.cellCenters;
  ConvertGrid();
}

}  // namespace corvamap
