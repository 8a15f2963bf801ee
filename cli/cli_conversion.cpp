#include "cli/cli_conversion.h"

#include <csignal>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "crs/grid_system.h"
#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/message_box.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_set.h"
#include "engine/reading/rdc_reader.h"
#include "engine/writing/blank_cell.h"

namespace corvamap {

namespace {

// Byte and integer cells are compared as themselves: a value they cannot
// hold would match no cell, which is surely not what was meant.
template <typename Cell>
void CheckCellsHold(double blank, const char* kind) {
  if (BlankCell<Cell>(blank)) return;
  using Limits = std::numeric_limits<Cell>;
  throw TUsageError("--blank: " + std::string(kind) + " images hold whole numbers from " +
                    std::to_string(Limits::lowest()) + " to " + std::to_string(Limits::max()));
}

void CheckBlankFitsCells(const TConversionJob& job, double blank) {
  if (job.IsAscii) return;
  if (job.DataType == dtByte) CheckCellsHold<std::uint8_t>(blank, "byte");
  if (job.DataType == dtInteger) CheckCellsHold<std::int16_t>(blank, "integer");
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

// --crs, checked before the image is read.
std::optional<TCrsResolution> ChosenSystem(const TCliOptions& options) {
  if (!options.crs) return std::nullopt;
  try {
    return ResolveCrsSpec(*options.crs);
  } catch (const std::invalid_argument& error) {
    throw TUsageError(error.what());
  }
}

// The files that carry the grid's coordinate system beside it; a system
// the header names but that is not understood is only a warning.
void AttachSystem(TConversionJob& job, const std::optional<TCrsResolution>& chosen) {
  if (job.OutputToStdout) return;
  const TCrsResolution system = chosen ? *chosen : HeaderSystem(job);
  if (!system.System && !system.Reason.empty()) {
    ShowMessageBox({"Warning", system.Reason + ".", TBoxIcon::Warning});
  }
  job.Companions = SystemCompanions(system, job.OutputPath);
}

// An existing folder takes the grid under the name it has beside the image.
std::string OutputPathFor(const TConversionJob& job, const std::string& output) {
  if (output == "-" || !IsExistingFolder(output)) return output;
  return GridPathInFolder(output, job.OutputPath);
}

}  // namespace

void CheckOptionsBeforeImages(const TCliOptions& options) {
  static_cast<void>(ChosenSystem(options));
}

void RunCliConversion(const TCliOptions& options, const std::vector<std::string>& operands,
                      TSetGrids* setGrids) {
  const std::optional<TCrsResolution> chosenSystem = ChosenSystem(options);
  TConversionJob job;
  SetBatchPaths(job, operands[0]);
  if (options.output) job.OutputPath = OutputPathFor(job, *options.output);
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
  TakeRangeArguments(job, operands);
  job.Contract = options.contract;
  CheckContractionKeepsCells(job);
  job.GridFormat = options.format;
  job.CellCenters = options.cellCenters;
  if (setGrids != nullptr) setGrids->CheckNotWritten(job.OutputPath);
  AttachSystem(job, chosenSystem);
  ConvertGrid(job);
  if (setGrids != nullptr) setGrids->Add(job.OutputPath);
}

}  // namespace corvamap
