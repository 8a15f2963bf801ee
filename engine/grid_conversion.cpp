/*
 * Carries one job from image file to finished grid. The files are opened first, then the job's
 * sizes are checked, and the header and body are written before both files are closed. A binary
 * image has its length checked before the header goes out and its cells are then taken from the
 * file, while an ASCII image is parsed whole into memory first. Failures of opening and closing
 * arrive as a pending code that has to be collected after those calls; the other steps throw.
 */
#include "engine/grid_conversion.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/conversion_job.h"
#include "engine/errors.h"
#include "engine/grid_body.h"
#include "engine/in_out_result.h"
#include "engine/message_box.h"
#include "engine/reading/ascii_cells.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/text_file.h"
#include "engine/writing/grid_writer.h"
#include "engine/writing/huge_buffer.h"
#include "engine/writing/number_forms.h"

namespace corvamap {

namespace {

// Cells of two and four bytes are taken as they lie in the file, with no byte swapping, so a
// big-endian host would get wrong values.
static_assert(std::endian::native == std::endian::little, "image records are read in place");

struct TGridFiles {
  TBinaryImage binaryImage;
  TTextFile textImage;
  TGridWriter grid;
};

TGridShape CheckedShape(const TConversionJob& job) {
  // Contract divides the sizes in WriteHeader, so zero must be stopped here. Zero columns or rows
  // pass and make an image without cells.
  if (job.Columns < 0 || job.Rows < 0 || job.Contract < 1) throw ERangeError();
  return {job.Columns, job.Rows, job.Contract};
}

void WriteLine(TGridWriter& grid, const char* text) {
  char* out = grid.Reserve();
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  grid.Advance(EndLine(out + length));
}

void WriteRangeLine(TGridWriter& grid, double low, double high) {
  char* out = WriteFloatForm(grid.Reserve(), low);
  *out++ = ' ';
  grid.Advance(EndLine(WriteFloatForm(out, high)));
}

void WriteHeader(const TConversionJob& job, TGridWriter& grid) {
  WriteLine(grid, "DSAA");
  // Integer division drops a partial last step: 10 columns with a Contract of 3 give 3, for
  // columns 3, 6 and 9. The body must hold exactly as many cells as these two counts promise.
  char* out = WriteCountForm(grid.Reserve(), job.Columns / job.Contract);
  grid.Advance(EndLine(WriteCountForm(out, job.Rows / job.Contract)));
  WriteRangeLine(grid, job.XMin, job.XMax);
  WriteRangeLine(grid, job.YMin, job.YMax);
  WriteRangeLine(grid, job.ValueMin, job.ValueMax);
}

template <typename Cell>
void ConvertBinary(const TConversionJob& job, TGridFiles& files) {
  const TGridShape shape = CheckedShape(job);
  // An image without cells skips the length check. For others it must come before WriteHeader, so
  // that a short file raises while the grid is still empty.
  if (shape.Cells() > 0) {
    files.binaryImage.RequireRecords(shape.Cells(), std::int64_t{sizeof(Cell)});
  }
  WriteHeader(job, files.grid);
  WriteBinaryBody<Cell>(shape, files.binaryImage, files.grid);
}

// Every cell is read before anything is written, as a bad number must stop
// the conversion before the grid has a line.
THugeArray<float> AsciiCells(TTextFile& image, const TGridShape& shape) {
  // At four bytes each, 2^61 floats take 2^63 bytes. From 2^62 cells on, the byte count would wrap
  // in 64 bits, so larger images are refused before the allocation.
  constexpr std::int64_t kMostCells = std::int64_t{1} << 61;
  if (shape.Cells() > kMostCells) throw EOutOfMemory();
  auto cells = MakeHugeArray<float>(static_cast<std::size_t>(shape.Cells()));
  ReadAsciiCells(image, cells.get(), shape.Cells());
  return cells;
}

void ConvertAscii(const TConversionJob& job, TGridFiles& files) {
  const TGridShape shape = CheckedShape(job);
  const THugeArray<float> cells = AsciiCells(files.textImage, shape);
  WriteHeader(job, files.grid);
  WriteMatrixBody(shape, cells.get(), files.grid);
}

void OpenGridFiles(const TConversionJob& job, TGridFiles& files) {
  const std::string imagePath = job.InputBase + ImageExtension(job.Layout);
  if (job.IsAscii) {
    files.textImage.OpenToRead(imagePath);
  } else {
    files.binaryImage.OpenToRead(imagePath);
  }
  if (IOResult() != 0) ShowError("inputfile not found");
  files.grid.Create(job.OutputPath);
  CheckInOut();
}

void CloseGridFiles(const TConversionJob& job, TGridFiles& files) {
  if (job.IsAscii) {
    files.textImage.Close();
  } else {
    files.binaryImage.Close();
  }
  // A failed close of the image raises here, before the grid's Close can commit the output.
  CheckInOut();
  files.grid.Close();
  CheckInOut();
}

}  // namespace

void ConvertGrid(const TConversionJob& job) {
  TGridFiles files;
  OpenGridFiles(job, files);
  if (job.IsAscii) {
    ConvertAscii(job, files);
  } else {
    // The data type fixes the record size at 1, 2 or 4 bytes: a dtInteger image of 100 by 50 cells
    // needs 10000 bytes.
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

void ConvertGrid() {
  ConvertGrid(ConversionJob);
}

}  // namespace corvamap
