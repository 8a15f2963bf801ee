#include "grid_conversion.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "binary_image.h"
#include "conversion_job.h"
#include "errors.h"
#include "grid_writer.h"
#include "in_out_result.h"
#include "message_box.h"
#include "number_forms.h"
#include "text_file.h"
#include "text_reading.h"

namespace corvamap {

namespace {

static_assert(std::endian::native == std::endian::little, "image records are read in place");

struct TGridFiles {
  TBinaryImage binaryImage;
  TTextFile textImage;
  TGridWriter grid;
};

// The image's size and what of it the grid keeps, in 64 bits.
struct TGridShape {
  std::int64_t columns;
  std::int64_t rows;
  std::int64_t contract;
  std::int64_t Cells() const { return columns * rows; }
};

TGridShape CheckedShape() {
  const TConversionJob& job = ConversionJob;
  if (job.Columns < 0 || job.Rows < 0 || job.Contract < 1) throw ERangeError();
  return {job.Columns, job.Rows, job.Contract};
}

template <typename T>
std::vector<T> AllocateCells(std::int64_t count) {
  try {
    return std::vector<T>(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  } catch (const std::length_error&) {
    throw EOutOfMemory();
  }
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

void WriteHeader(TGridWriter& grid) {
  const TConversionJob& job = ConversionJob;
  WriteLine(grid, "DSAA");
  char* out = WriteCountForm(grid.Reserve(), job.Columns / job.Contract);
  grid.Advance(EndLine(WriteCountForm(out, job.Rows / job.Contract)));
  WriteRangeLine(grid, job.XMin, job.XMax);
  WriteRangeLine(grid, job.YMin, job.YMax);
  WriteRangeLine(grid, job.ValueMin, job.ValueMax);
}

char* WriteCell(char* out, std::uint8_t value) { return WriteIntegerForm(out, value); }
char* WriteCell(char* out, std::int16_t value) { return WriteIntegerForm(out, value); }
char* WriteCell(char* out, float value) { return WriteFloatForm(out, value); }

// Writes the kept cells of one image row (`cells` holds the whole row).
template <typename Cell>
void WriteRow(TGridWriter& grid, const Cell* cells, const TGridShape& shape) {
  for (std::int64_t column = shape.contract; column <= shape.columns; column += shape.contract) {
    grid.Advance(EndLine(WriteCell(grid.Reserve(), cells[column - 1])));
  }
}

// The kept rows, bottom first: the multiples of Contract, down to Contract.
template <typename Visit>
void ForKeptRowsBottomFirst(const TGridShape& shape, Visit visit) {
  for (std::int64_t row = shape.rows / shape.contract * shape.contract; row >= shape.contract;
       row -= shape.contract) {
    visit(row);
  }
}

template <typename Cell>
void ConvertBinary(TGridFiles& files) {
  const TGridShape shape = CheckedShape();
  std::vector<Cell> row = AllocateCells<Cell>(shape.columns);
  if (shape.Cells() > 0) files.binaryImage.RequireSize(shape.Cells() * sizeof(Cell));
  WriteHeader(files.grid);
  const std::int64_t rowBytes = shape.columns * static_cast<std::int64_t>(sizeof(Cell));
  ForKeptRowsBottomFirst(shape, [&](std::int64_t number) {
    files.binaryImage.ReadAt((number - 1) * rowBytes, row.data(), row.size() * sizeof(Cell));
    WriteRow(files.grid, row.data(), shape);
  });
}

void ConvertAscii(TGridFiles& files) {
  const TGridShape shape = CheckedShape();
  std::vector<float> cells = AllocateCells<float>(shape.Cells());
  for (float& cell : cells) {
    cell = ReadSingleValue(files.textImage);
    CheckInOut();
  }
  WriteHeader(files.grid);
  ForKeptRowsBottomFirst(shape, [&](std::int64_t number) {
    WriteRow(files.grid, cells.data() + (number - 1) * shape.columns, shape);
  });
}

void OpenGridFiles(TGridFiles& files) {
  const TConversionJob& job = ConversionJob;
  const std::string imagePath = job.InputBase + ".img";
  if (job.IsAscii) {
    files.textImage.OpenToRead(imagePath);
  } else {
    files.binaryImage.OpenToRead(imagePath);
  }
  if (IOResult() != 0) ShowError("inputfile not found");
  files.grid.Create(job.OutputPath);
  CheckInOut();
}

void CloseGridFiles(TGridFiles& files) {
  if (ConversionJob.IsAscii) {
    files.textImage.Close();
  } else {
    files.binaryImage.Close();
  }
  CheckInOut();
  files.grid.Close();
  CheckInOut();
}

}  // namespace

void ConvertGrid() {
  TGridFiles files;
  OpenGridFiles(files);
  if (ConversionJob.IsAscii) {
    ConvertAscii(files);
  } else {
    switch (ConversionJob.DataType) {
      case dtByte:
        ConvertBinary<std::uint8_t>(files);
        break;
      case dtInteger:
        ConvertBinary<std::int16_t>(files);
        break;
      case dtReal:
        ConvertBinary<float>(files);
        break;
    }
  }
  CloseGridFiles(files);
}

}  // namespace corvamap
