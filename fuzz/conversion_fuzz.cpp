// libFuzzer target: a whole conversion with the choices the command line
// offers. The input's first four bytes make the choices (ChoicesOf), its
// bytes up to the next NUL are the header, in the old layout (.doc) or the
// newer (.rdc), the rest the image. After the conversion the folder holds
// the complete grid, which our own reading of its format accepts (node
// counts those of the kept cells, a body as long as they say), or no grid
// at all, and never a temporary file; a conversion of an image that is
// there shows no box.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/base/in_out_result.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;
using corvamap::fuzzing::RecordedBoxes;

// An ASCII image's cells are held in memory and each becomes a grid node:
// larger ones only cost time.
constexpr std::int64_t kMostAsciiCells = std::int64_t{1} << 16;
constexpr std::size_t kChoiceBytes = 4;
constexpr double kSurferBlank = 1.70141e38;

const corvamap::fuzzing::TFuzzFolder folder("conversion");

enum class TBlankChoice : std::uint8_t { Header, None, Value };

struct TChoices {
  corvamap::TGridFormat format;
  corvamap::TImageLayout layout;
  bool cellCenters;
  TBlankChoice blank;
  std::int32_t contract;
  bool rangeFromCells;
  double blankValue;
};

// Byte 0: bits 0-1 the format (ascii, surfer6, surfer7, by the value
// modulo 3), bit 2 the newer layout, bit 3 cell-centred limits, bits 4-5
// the blank (the header's, none, the value, the value), bits 6-7 the
// contraction less one. Byte 1: bit 0 the value range of the cells.
// Bytes 2-3: the blank value, a little-endian int16, whole like most cells.
TChoices ChoicesOf(const std::uint8_t* data) {
  constexpr corvamap::TGridFormat kFormats[] = {corvamap::gfAscii, corvamap::gfSurfer6,
                                                corvamap::gfSurfer7};
  const int blank = (data[0] >> 4) & 3;
  return {
      kFormats[(data[0] & 3) % 3],
      (data[0] & 4) != 0 ? corvamap::ilRdcRst : corvamap::ilDocImg,
      (data[0] & 8) != 0,
      blank == 0   ? TBlankChoice::Header
      : blank == 1 ? TBlankChoice::None
                   : TBlankChoice::Value,
      1 + (data[0] >> 6),
      (data[1] & 1) != 0,
      static_cast<double>(static_cast<std::int16_t>(data[2] | data[3] << 8)),
  };
}

// What the command line would make of the choices after the header.
void Apply(const TChoices& choices, corvamap::TConversionJob& job) {
  if (choices.blank == TBlankChoice::None) job.BlankValue.reset();
  if (choices.blank == TBlankChoice::Value) job.BlankValue = choices.blankValue;
  job.RangeFromCells = choices.rangeFromCells;
  job.Contract = choices.contract;
  job.GridFormat = choices.format;
  job.CellCenters = choices.cellCenters;
}

std::string Name(const char* extension) {
  return std::string("image") + extension;
}

std::string ReadGrid() {
  std::ifstream in(folder.Path("image.grd"), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A little-endian field of a binary grid, which is long enough.
template <typename T>
T FieldAt(const std::string& grid, std::size_t at) {
  T value;
  std::memcpy(&value, grid.data() + at, sizeof value);
  return value;
}

struct TKept {
  std::int64_t columns;
  std::int64_t rows;
};

void CheckAsciiGrid(const std::string& grid, const TKept& kept) {
  if (grid.rfind("DSAA\r\n", 0) != 0) Fail("an ASCII grid does not start with DSAA");
  long long columns = -1;
  long long rows = -1;
  if (std::sscanf(grid.c_str() + 6, "%lld %lld", &columns, &rows) != 2) {
    Fail("an ASCII grid has no node counts");
  }
  if (columns != kept.columns || rows != kept.rows) Fail("ASCII node counts are not the kept");
  if (!grid.ends_with("\r\n")) Fail("an ASCII grid's last line has no line end");
  const auto lineEnds = std::count(grid.begin(), grid.end(), '\n');
  if (std::count(grid.begin(), grid.end(), '\r') != lineEnds) Fail("a line end is not CR LF");
  if (lineEnds != 5 + columns * rows) Fail("an ASCII grid has not one line per node");
}

void CheckSurfer6Grid(const std::string& grid, const TKept& kept) {
  constexpr std::size_t kHeaderBytes = 56;
  if (grid.size() < kHeaderBytes || grid.compare(0, 4, "DSBB") != 0) {
    Fail("a Surfer 6 grid has no header");
  }
  const std::int64_t columns = FieldAt<std::int16_t>(grid, 4);
  const std::int64_t rows = FieldAt<std::int16_t>(grid, 6);
  if (columns != kept.columns || rows != kept.rows) Fail("Surfer 6 node counts are not the kept");
  if (grid.size() != kHeaderBytes + sizeof(float) * static_cast<std::size_t>(columns * rows)) {
    Fail("a Surfer 6 grid's body is not as long as its header says");
  }
}

void CheckSurfer7Grid(const std::string& grid, const TKept& kept) {
  constexpr std::size_t kHeaderBytes = 100;  // header, grid and data sections' heads
  if (grid.size() < kHeaderBytes || grid.compare(0, 4, "DSRB") != 0 ||
      FieldAt<std::int32_t>(grid, 4) != 4 || grid.compare(12, 4, "GRID") != 0 ||
      FieldAt<std::int32_t>(grid, 16) != 72 || grid.compare(92, 4, "DATA") != 0) {
    Fail("a Surfer 7 grid's sections are not in place");
  }
  const std::int64_t rows = FieldAt<std::int32_t>(grid, 20);
  const std::int64_t columns = FieldAt<std::int32_t>(grid, 24);
  if (columns != kept.columns || rows != kept.rows) Fail("Surfer 7 node counts are not the kept");
  if (FieldAt<double>(grid, 84) != kSurferBlank) Fail("a Surfer 7 grid's blank is not Surfer's");
  const std::int64_t dataBytes = FieldAt<std::int32_t>(grid, 96);
  if (dataBytes != std::int64_t{sizeof(double)} * columns * rows ||
      grid.size() != kHeaderBytes + static_cast<std::size_t>(dataBytes)) {
    Fail("a Surfer 7 grid's data is not as long as its header says");
  }
}

void CheckComplete(const corvamap::TConversionJob& job) {
  const std::string grid = ReadGrid();
  const TKept kept{job.Columns / job.Contract, job.Rows / job.Contract};
  switch (job.GridFormat) {
    case corvamap::gfAscii:
      return CheckAsciiGrid(grid, kept);
    case corvamap::gfSurfer6:
      return CheckSurfer6Grid(grid, kept);
    case corvamap::gfSurfer7:
      return CheckSurfer7Grid(grid, kept);
  }
}

bool Convert(const corvamap::TConversionJob& job) {
  try {
    corvamap::ConvertGrid(job);
    return true;
  } catch (const corvamap::Exception&) {
  } catch (const std::bad_alloc&) {
  }
  return false;
}

std::vector<std::string> ExpectedNames(corvamap::TImageLayout layout, bool converted) {
  std::vector<std::string> names = {Name(corvamap::HeaderExtension(layout)),
                                    Name(corvamap::ImageExtension(layout))};
  if (converted) names.push_back("image.grd");
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kChoiceBytes) return 0;
  RecordedBoxes().clear();
  corvamap::IOResult();
  const TChoices choices = ChoicesOf(data);
  folder.WriteImage("image", choices.layout, data + kChoiceBytes, data + size);

  corvamap::TConversionJob job;
  job.InputBase = folder.Path("image");
  job.OutputPath = folder.Path("image.grd");
  job.Layout = choices.layout;
  try {
    corvamap::ReadImageHeader(job);  // a type it did not understand leaves the start value
  } catch (const corvamap::Exception&) {
    return 0;
  }
  Apply(choices, job);
  if (job.IsAscii && std::int64_t{job.Columns} * job.Rows > kMostAsciiCells) return 0;

  const std::size_t headerBoxes = RecordedBoxes().size();
  const bool converted = Convert(job);
  if (RecordedBoxes().size() != headerBoxes) Fail("a box while converting an image that is there");
  if (folder.Names() != ExpectedNames(choices.layout, converted)) {
    Fail("a temporary file is left, or a grid of a failed run");
  }
  if (converted) CheckComplete(job);
  return 0;
}
