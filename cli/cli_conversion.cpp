#include "cli/cli_conversion.h"

#include <cmath>
#include <csignal>
#include <cstdint>
#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/grid_conversion.h"
#include "engine/reading/rdc_reader.h"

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

std::string SizeText(std::int64_t columns, std::int64_t rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

// No reader opens a grid without a column or a row. An image whose header
// has none converts as it always has; only --contract is refused for
// leaving none.
void CheckContractionKeepsCells(const TConversionJob& job) {
  const auto emptied = [&](std::int32_t count) { return count > 0 && count / job.Contract == 0; };
  if (!emptied(job.Columns) && !emptied(job.Rows)) return;
  throw EConvertError("Contracted by " + std::to_string(job.Contract) + ", the " +
                      SizeText(job.Columns, job.Rows) + " image leaves a grid of " +
                      SizeText(job.Columns / job.Contract, job.Rows / job.Contract) +
                      ": a grid needs at least 1 column and row");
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
  if (options.blank.headerFlag) {
    if (job.Layout == ilDocImg) job.BlankValue = ReadDocFlag(job);
  } else if (options.blank.given) {
    if (options.blank.value) CheckBlankFitsCells(job, *options.blank.value);
    job.BlankValue = options.blank.value;
  }
  TakeRangeArguments(job, options.arguments);
  job.Contract = options.contract;
  CheckContractionKeepsCells(job);
  job.GridFormat = options.format;
  job.CellCenters = options.cellCenters;
  ConvertGrid(job);
}

}  // namespace corvamap
