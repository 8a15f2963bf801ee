// libFuzzer target: a whole conversion. The input's bytes up to its first
// NUL are the documentation file, the rest the image. After the conversion
// the folder holds the complete grid (its header and one line per kept
// cell) or no grid at all, and never a temporary file; a conversion of an
// image that is there shows no box.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/front/grid_conversion.h"
#include "engine/reading/doc_reader.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;
using corvamap::fuzzing::RecordedBoxes;

// An ASCII image's cells are held in memory and each becomes a grid line:
// larger ones only cost time.
constexpr std::int64_t kMostAsciiCells = std::int64_t{1} << 16;

const corvamap::fuzzing::TFuzzFolder folder("conversion");

std::string ReadGrid() {
  std::ifstream in(folder.Path("image.grd"), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckComplete(const corvamap::TConversionJob& job) {
  const std::string grid = ReadGrid();
  const std::int64_t keptCells =
      std::int64_t{job.Columns / job.Contract} * std::int64_t{job.Rows / job.Contract};
  if (grid.rfind("DSAA\r\n", 0) != 0) Fail("the grid does not start with DSAA");
  if (!grid.ends_with("\r\n")) Fail("the grid's last line has no line end");
  if (std::count(grid.begin(), grid.end(), '\n') != 5 + keptCells) {
    Fail("the grid does not hold one line per kept cell");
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordedBoxes().clear();
  corvamap::IOResult();
  const std::uint8_t* end = data + size;
  const std::uint8_t* split = std::find(data, end, 0);
  folder.Write("image.doc", data, static_cast<std::size_t>(split - data));
  const std::uint8_t* image = split == end ? end : split + 1;
  folder.Write("image.img", image, static_cast<std::size_t>(end - image));
  ::unlink(folder.Path("image.grd").c_str());

  corvamap::TConversionJob job;
  job.InputBase = folder.Path("image");
  job.OutputPath = folder.Path("image.grd");
  try {
    corvamap::ReadDocFile(job);  // a type it did not understand leaves the start value
  } catch (const corvamap::Exception&) {
    return 0;
  }
  job.Contract = 1 + static_cast<std::int32_t>(size % 4);
  if (job.IsAscii && std::int64_t{job.Columns} * job.Rows > kMostAsciiCells) return 0;

  const std::size_t headerBoxes = RecordedBoxes().size();
  const bool converted = Convert(job);
  if (RecordedBoxes().size() != headerBoxes) Fail("a box while converting an image that is there");
  const std::vector<std::string> expected =
      converted ? std::vector<std::string>{"image.doc", "image.grd", "image.img"}
                : std::vector<std::string>{"image.doc", "image.img"};
  if (folder.Names() != expected) Fail("a temporary file is left, or a grid of a failed run");
  if (converted) CheckComplete(job);
  return 0;
}
