#include "cli/cli_conversion.h"

#include <cmath>
#include <csignal>

#include "engine/base/conversion_job.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/grid_conversion.h"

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
  TConversionJob job;
  SetBatchPaths(job, options.arguments[0]);
  if (options.output) job.OutputPath = *options.output;
  job.OutputToStdout = job.OutputPath == "-";
  // A reader that has gone away is a failed write (exit 1), not a signal.
  if (job.OutputToStdout) std::signal(SIGPIPE, SIG_IGN);
  ReadImageHeaderOrStop(job);
  if (options.blank.given) {
    if (options.blank.value) CheckBlankFitsCells(job, *options.blank.value);
    job.BlankValue = options.blank.value;
  }
  TakeRangeArguments(job, options.arguments);
  job.Contract = options.contract;
  job.GridFormat = options.format;
  job.CellCenters = options.cellCenters;
  ConvertGrid(job);
}

}  // namespace corvamap
