/*
 * Runs one conversion from opened image to committed grid. ConvertGrid makes the checks that need
 * no file, opens the image and the grid, and picks a converter by the image's form and cell type.
 * Each converter checks the shape, wraps its input as a source of kept cells and passes it to
 * WriteGrid, which writes the header and then the body. CloseGridFiles comes last and commits the
 * grid together with its companions, so an error raised on the way never reaches the commit.
 */
#include "engine/front/grid_conversion.h"

#include <bit>
#include <cstdint>
#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/huge_buffer.h"
#include "engine/base/image_files.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/base/output_guard.h"
#include "engine/base/progress.h"
#include "engine/front/grid_body.h"
#include "engine/front/grid_geometry.h"
#include "engine/reading/ascii_cells.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/binary_image_cells.h"
#include "engine/reading/kept_cells.h"
#include "engine/reading/matrix_cells.h"
#include "engine/reading/packed_image.h"
#include "engine/reading/packed_image_cells.h"
#include "engine/reading/text_file.h"
#include "engine/writing/cell_range.h"
#include "engine/writing/cell_writers.h"
#include "engine/writing/companion_files.h"
#include "engine/writing/grid_header.h"
#include "engine/writing/grid_writer.h"
#include "engine/writing/joint_commit.h"

namespace corvamap {

namespace {

static_assert(std::endian::native == std::endian::little, "image records are read in place");

// The files of one conversion. Only one of the two images is opened, textImage for an ASCII job
// and binaryImage otherwise, and the same choice must be made again when closing.
struct TGridFiles {
  TBinaryImage binaryImage;
  TTextFile textImage;
  TGridWriter grid;
};

// No columns or no rows is a valid, empty image; a contraction below 1 is not, as the kept counts
// are divided by it.
bool ValidShape(const TConversionJob& job) {
  return job.Columns >= 0 && job.Rows >= 0 && job.Contract >= 1;
}

// Each converter calls this before WriteGrid, whose header divides by the contraction unchecked.
TGridShape CheckedShape(const TConversionJob& job) {
  if (!ValidShape(job)) throw ERangeError();
  return {job.Columns, job.Rows, job.Contract};
}

// The grid header of a job, its value range as the job gives it: the kept
// columns and rows, and as limits the image's outer edges, or with
// CellCenters the centres of the outer kept cells (front/grid_geometry). The
// job's sizes must be valid.
TGridHeader GridHeaderOf(const TConversionJob& job) {
  TGridHeader header{job.Columns / job.Contract,
                     job.Rows / job.Contract,
                     job.XMin,
                     job.XMax,
                     job.YMin,
                     job.YMax,
                     job.ValueMin,
                     job.ValueMax};
  if (!job.CellCenters) return header;
  const TGridGeometry grid = GridGeometryOf(job);
  // With 10 columns from 0 to 10 contracted by 3, the kept centres run from 2.5 to 8.5. Kept row 0
  // is the northmost, so it gives yHigh and the last row yLow.
  header.xLow = grid.CentreX(0);
  header.xHigh = grid.CentreX(grid.Columns - 1);
  header.yLow = grid.CentreY(grid.Rows - 1);
  header.yHigh = grid.CentreY(0);
  return header;
}

TBodyForm BodyFormOf(const TConversionJob& job) {
  return {job.GridFormat, job.BlankValue};
}

void WarnInfiniteCells(std::int64_t count) {
  ShowMessageBox({"Warning",
                  std::to_string(count) +
                      (count == 1 ? " infinite cell is" : " infinite cells are") +
                      " left out of the value range; the grid holds them as they are",
                  TBoxIcon::Warning});
}

// The header, its value range that of the kept cells with RangeFromCells,
// then the body, its progress from `progressFrom`.
template <KeptCellSource Source>
void WriteGrid(const TConversionJob& job, const Source& cells, double progressFrom,
               TGridWriter& grid) {
  TGridHeader header = GridHeaderOf(job);
  // The header stands before the body, so the range must be known before a cell is written; the
  // kept cells are then read twice, once for the range and once for the body. Otherwise the limits
  // stay those of the job.
  if (job.RangeFromCells) {
    const TValueRange range = KeptCellRange(cells, job.BlankValue);
    header.zLow = range.low;
    header.zHigh = range.high;
    if (range.infinite > 0) WarnInfiniteCells(range.infinite);
  }
  WriteGridHeader(job.GridFormat, header, grid);
  WriteGridBody(cells, BodyFormOf(job), grid, progressFrom);
}

template <typename Cell>
void ConvertBinary(const TConversionJob& job, TGridFiles& files) {
  const TGridShape shape = CheckedShape(job);
  // An empty image is not asked for any records; its grid is a header with an empty body.
  if (shape.Cells() > 0) {
    files.binaryImage.RequireRecords(shape.Cells(), std::int64_t{sizeof(Cell)});
  }
  WriteGrid(job, TBinaryImageCells<Cell>(shape, files.binaryImage, job.BigEndian), 0, files.grid);
}

// The whole stream is checked while indexing, before the grid has a line.
template <typename Cell>
void ConvertPacked(const TConversionJob& job, TGridFiles& files) {
  const TGridShape shape = CheckedShape(job);
  // The first field is true for two-byte cells, so int16 images are indexed as words and uint8
  // ones as bytes.
  const TPackedForm form{sizeof(Cell) == 2, job.BigEndian};
  const TPackedIndex index =
      IndexPackedImage(files.binaryImage, ImagePath(job), shape.Cells(), form);
  WriteGrid(job, TPackedImageCells<Cell>(shape, files.binaryImage, index, job.BigEndian), 0,
            files.grid);
}

// Every cell is read before anything is written, as a bad number must stop
// the conversion before the grid has a line.
THugeArray<float> AsciiCells(TTextFile& image, const TGridShape& shape) {
  // 2^61 floats of 4 bytes are 2^63 bytes, which a 64-bit size still holds. Larger shapes count as
  // out of memory before the size is computed.
  constexpr std::int64_t kMostCells = std::int64_t{1} << 61;
  if (shape.Cells() > kMostCells) throw EOutOfMemory();
  auto cells = MakeHugeArray<float>(static_cast<std::size_t>(shape.Cells()));
  ReadAsciiCells(image, cells.get(), shape.Cells());
  return cells;
}

void ConvertAscii(const TConversionJob& job, TGridFiles& files) {
  const TGridShape shape = CheckedShape(job);
  // The source is given only a bare pointer into this array, so the array must live until
  // WriteGrid returns.
  const THugeArray<float> cells = AsciiCells(files.textImage, shape);
  // The body's progress starts at kAsciiReadShare, leaving the part below it to the reading of the
  // text.
  WriteGrid(job, TMatrixCells<float>(shape, cells.get()), kAsciiReadShare, files.grid);
}

// A grid the layout cannot hold fails before any file is touched.
void CheckGridFits(const TConversionJob& job) {
  if (!ValidShape(job)) return;  // the converter raises the range error
  // The sizes tested are the kept ones, the same quotients that GridHeaderOf puts into the header.
  CheckGridFits(job.GridFormat, job.Columns / job.Contract, job.Rows / job.Contract);
}

void OpenGridFiles(const TConversionJob& job, TGridFiles& files) {
  const std::string imagePath = ImagePath(job);
  if (job.IsAscii) {
    files.textImage.OpenToRead(imagePath);
  } else {
    files.binaryImage.OpenToRead(imagePath);
  }
  // Asked before the grid is created, so that the message speaks of the image alone. The grid is
  // still opened after it.
  if (IOResult() != 0) ShowError("inputfile not found");
  if (job.OutputToStdout) {
    files.grid.CreateOnStandardOutput();
  } else {
    files.grid.Create(job.OutputPath);
  }
  CheckInOut();
}

// The order matters: the image is closed and its errors raised first, then the grid is finished,
// and only then is anything committed. A failure in an earlier step leaves the grid uncommitted.
void CloseGridFiles(const TConversionJob& job, TGridFiles& files) {
  if (job.IsAscii) {
    files.textImage.Close();
  } else {
    files.binaryImage.Close();
  }
  CheckInOut();
  files.grid.Finish();
  TAtomicOutputFile& grid = files.grid.Output();
  // A device or standard output takes no companion files.
  const TCompanionFiles companions(grid.IsRegularFile() ? job.Companions
                                                        : std::vector<TCompanionFile>{});
  // The grid and its companions go into one commit, so that they take their places together. The
  // list holds bare pointers, so companions must outlive the call.
  std::vector<TPlacedFile*> placed{&grid};
  for (TPlacedFile* companion : companions.Placed()) placed.push_back(companion);
  CommitTogether(placed);
}

void ConvertPackedImage(const TConversionJob& job, TGridFiles& files) {
  switch (job.DataType) {
    case dtByte:
      return ConvertPacked<std::uint8_t>(job, files);
    case dtInteger:
      return ConvertPacked<std::int16_t>(job, files);
    // Raised when the files are already open but before the header is written.
    case dtReal:
      throw EConvertError("packed binary real images are not supported");
  }
}

}  // namespace

void ConvertGrid(const TConversionJob& job) {
  // Both checks stand before OpenGridFiles, as creating the grid first could touch the very image
  // it is to be read from.
  CheckGridFits(job);
  CheckOutputIsNotInput(job);
  TGridFiles files;
  OpenGridFiles(job, files);
  if (job.IsAscii) {
    ConvertAscii(job, files);
  } else if (job.IsPacked) {
    ConvertPackedImage(job, files);
  } else {
    switch (job.DataType) {
      case dtByte:
        ConvertBinary<std::uint8_t>(job, files);
        break;
      case dtInteger:
        ConvertBinary<std::int16_t>(job, files);
        break;
      case dtReal:
        ConvertBinary<float>(job, files);
        break;
    }
  }
  CloseGridFiles(job, files);
}

}  // namespace corvamap
