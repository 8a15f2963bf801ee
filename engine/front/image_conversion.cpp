/*
 * Converts one requested image and returns the result as an outcome instead of letting its errors
 * out. ConvertImage hooks the message boxes to collect their texts, then Convert completes the job
 * from the header and the run's choices and hands it to ConvertGrid. The choices come after the
 * header because they replace its values and depend on its layout and cell type.
 */
#include "engine/front/image_conversion.h"

#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "engine/base/defer.h"
#include "engine/base/message_box.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_steps.h"
#include "engine/reading/rdc_reader.h"
#include "engine/writing/blank_cell.h"

namespace corvamap {

namespace {

// Byte and integer cells are compared as themselves: a value they cannot
// hold would match no cell, which is surely not what was meant.
template <typename Cell>
void CheckCellsHold(double blank, const char* kind) {
  // BlankCell gives nothing for a value the cell type cannot hold, such as 300 or 1.5 for a byte.
  if (BlankCell<Cell>(blank)) return;
  using Limits = std::numeric_limits<Cell>;
  throw EBlankNotHeld("--blank: " + std::string(kind) + " images hold whole numbers from " +
                      std::to_string(Limits::lowest()) + " to " + std::to_string(Limits::max()));
}

void CheckBlankFitsCells(const TConversionJob& job, double blank) {
  // ASCII cells are read as floats whatever the data type says, so the whole-number limits do not
  // apply; nor do they to real cells.
  if (job.IsAscii) return;
  if (job.DataType == dtByte) CheckCellsHold<std::uint8_t>(blank, "byte");
  if (job.DataType == dtInteger) CheckCellsHold<std::int16_t>(blank, "integer");
}

std::string SizeText(std::int64_t columns, std::int64_t rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

// No reader opens a grid without a column or a row. An image whose header
// has none converts all the same; only a contraction is refused for
// leaving none.
void CheckContractionKeepsCells(const TConversionJob& job) {
  // 4 columns contracted by 5 leave 0 and are refused, while a count that was 0 from the start
  // passes.
  const auto emptied = [&](std::int32_t count) { return count > 0 && count / job.Contract == 0; };
  if (!emptied(job.Columns) && !emptied(job.Rows)) return;
  throw EConvertError("Contracted by " + std::to_string(job.Contract) + ", the " +
                      SizeText(job.Columns, job.Rows) + " image leaves a grid of " +
                      SizeText(job.Columns / job.Contract, job.Rows / job.Contract) +
                      ": a grid needs at least 1 column and row");
}

// The job of a named image up to its grid's place: the header read, then
// the choices that replace the header's.
void ReadNamedImage(TConversionJob& job, const TImageRequest& request, const TRunChoices& run) {
  // The paths come first, as GridPath works from the one set here and the header is read through
  // the job. The blank choice looks at the layout and data type, so it must follow the header.
  SetBatchPaths(job, request.Image);
  job.OutputPath = run.Output.GridPath(job.OutputPath);
  job.OutputToStdout = run.Output.IsStandardOutput();
  ReadImageHeaderOrStop(job);
  ApplyBlankChoice(job, run.Blank);
  TakeRangeArguments(job, request.RangeArguments);
}

void Convert(TConversionJob& job, const TImageRequest& request, const TRunChoices& run,
             const TImageSteps& steps) {
  // The job already holds the header that was read before, so only the run's choices are applied;
  // the range arguments are not taken here.
  if (request.HeaderRead) {
    job.OutputPath = run.Output.GridPath(job.OutputPath);
    job.OutputToStdout = run.Output.IsStandardOutput();
    ApplyBlankChoice(job, run.Blank);
  } else {
    ReadNamedImage(job, request, run);
  }
  job.Contract = run.Contract;
  if (run.RefuseEmptyContraction) CheckContractionKeepsCells(job);
  job.GridFormat = run.GridFormat;
  job.CellCenters = run.CellCenters;
  // Checked before the conversion, so that a grid already written in this set is not replaced, and
  // added only after it, so that a failed conversion leaves no entry.
  if (steps.SetGrids != nullptr) steps.SetGrids->CheckNotWritten(job.OutputPath);
  // Called once the contraction and the grid's path are final, and before ConvertGrid uses the
  // job.
  if (steps.AttachSystem) steps.AttachSystem(job);
  ConvertGrid(job);
  if (steps.SetGrids != nullptr) steps.SetGrids->Add(job.OutputPath);
}

}  // namespace

void ApplyBlankChoice(TConversionJob& job, const TBlankChoice& blank) {
  // The header's flag goes before a given value, and outside the ilDocImg layout it changes
  // nothing. A choice given without a value turns blanking off; with no choice the job keeps the
  // value it had.
  if (blank.headerFlag) {
    if (job.Layout == ilDocImg) job.BlankValue = ReadDocFlag(job);
  } else if (blank.given) {
    if (blank.value) CheckBlankFitsCells(job, *blank.value);
    job.BlankValue = blank.value;
  }
}

std::string TImageOutcome::ErrorReport() const {
  return ExceptionReportText(ErrorMessage, ErrorDetail);
}

TImageOutcome ConvertImage(const TImageRequest& request, const TRunChoices& run,
                           const TImageSteps& steps) {
  TImageOutcome outcome;
  if (request.HeaderRead) outcome.Job = *request.HeaderRead;
  MessageBoxHook shown;
  // The hook refers to shown, which receives the previous hook from this very assignment, so each
  // box is recorded and then passed on.
  shown = SetMessageBoxHook([&](const TMessageBox& box) {
    outcome.Boxes.push_back(box.Text);
    shown(box);
  });
  // Declared after shown and outcome, so the old hook is back before either is destroyed, also
  // when an exception not caught below passes through.
  const TDefer restore([&] { SetMessageBoxHook(std::move(shown)); });
  try {
    Convert(outcome.Job, request, run, steps);
  } catch (const Exception& error) {
    // The job keeps whatever was filled in before the error, so the caller can still see how far
    // it came.
    outcome.Error = std::current_exception();
    outcome.ErrorMessage = error.what();
    outcome.ErrorDetail = corvamap::ErrorDetail(error);
  } catch (const std::bad_alloc&) {
    // Replaced by the engine's own exception, so that callers meet one kind of out-of-memory
    // error.
    outcome.Error = std::make_exception_ptr(EOutOfMemory());
    outcome.ErrorMessage = EOutOfMemory().what();
  }
  return outcome;
}

}  // namespace corvamap
