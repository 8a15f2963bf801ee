// A packed image converts to the grid of the same image stored plain; a
// bad stream fails before the grid is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/front/grid_conversion.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

struct TRun {
  int count;
  int value;
};

struct TPackedCase {
  std::string name;
  TDataType type;
  std::int32_t columns;
  std::int32_t rows;
  std::int32_t contract;
  bool bigEndian;
  std::vector<TRun> runs;
  std::string problem;  // empty: converts as the plain twin
};

// `bytes` bytes of `value`, low byte first unless `bigEndian`.
void Append(std::string& out, int value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    // The value 300 is 0x012C: high byte first gives shifts 8 and 0 and the bytes 01 2C, low byte
    // first gives 2C 01.
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out += static_cast<char>((value >> shift) & 0xff);
  }
}

// Also the width of a run's count, so a byte image can have at most 255 cells in a run, while the
// integer case with 300 needs two bytes.
int CellBytes(const TPackedCase& c) {
  return c.type == dtByte ? 1 : 2;
}

// The stream is a plain series of pairs, the count and then the value, with no mark at the end of
// a row.
std::string Packed(const TPackedCase& c) {
  std::string bytes;
  for (const TRun& run : c.runs) {
    Append(bytes, run.count, CellBytes(c), c.bigEndian);
    Append(bytes, run.value, CellBytes(c), c.bigEndian);
  }
  return bytes;
}

std::string Plain(const TPackedCase& c) {
  std::string bytes;
  for (const TRun& run : c.runs) {
    // Writes every cell out, so a run of 0 cells adds nothing.
    for (int i = 0; i < run.count; ++i) Append(bytes, run.value, CellBytes(c), c.bigEndian);
  }
  return bytes;
}

// Runs of varied length over `cells` cells, some across rows.
std::vector<TRun> VariedRuns(int cells, int firstValue) {
  std::vector<TRun> runs;
  for (int cell = 0, i = 0; cell < cells; ++i) {
    // The counts go 1, 8, 15, 22, 6 and so on, never above 23, and the last is cut so that they
    // add up to exactly the cells asked for.
    const int count = std::min(cells - cell, 1 + (i * 7) % 23);
    runs.push_back({count, firstValue + (i * 37) % 200});
    cell += count;
  }
  return runs;
}

class PackedImageTest : public ::testing::Test {
 protected:
  // Builds the same job for both forms of a case apart from the file names. IsPacked is left to
  // the caller, so it is the one setting in which the two conversions differ.
  TConversionJob Job(const TPackedCase& c, const std::string& name) const {
    TConversionJob job;
    job.InputBase = dir_ / name;
    job.OutputPath = dir_ / (name + ".grd");
    job.Layout = ilRdcRst;
    job.DataType = c.type;
    job.Columns = c.columns;
    job.Rows = c.rows;
    job.Contract = c.contract;
    job.BigEndian = c.bigEndian;
    job.XMax = c.columns;
    job.YMax = c.rows;
    job.RangeFromCells = true;
    return job;
  }

  // Returns the bytes of the finished grid, so that two conversions can be compared whole.
  std::string Convert(const TPackedCase& c, const std::string& name, const std::string& image,
                      bool packed) const {
    TConversionJob job = Job(c, name);
    job.IsPacked = packed;
    WriteFile(job.InputBase + ".rst", image);
    ConvertGrid(job);
    return ReadFile(job.OutputPath);
  }

  TTempDir dir_;
};

TEST_F(PackedImageTest, ConvertsAsThePlainTwinOrFailsNamingTheFile) {
  // Rows have no bearing on runs: with 3 columns, {2, 10}, {3, 20}, {1, 30} gives 10 10 20 and
  // then 20 20 30. The byte named in a message is where the bad pair starts: 2 after one byte
  // pair, 4 after one integer pair. Runs of 2 and 5 make 7 cells where the image has 6.
  const std::vector<TPackedCase> cases = {
      {"a run across rows", dtByte, 3, 2, 1, false, {{2, 10}, {3, 20}, {1, 30}}, ""},
      {"one run for the image", dtByte, 4, 3, 1, false, {{12, 255}}, ""},
      {"runs of one", dtByte, 3, 2, 1, false, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, ""},
      {"integer runs, negative values",
       dtInteger,
       3,
       2,
       1,
       false,
       {{4, -32768}, {1, 32767}, {1, -1}},
       ""},
      {"integer, high byte first", dtInteger, 3, 2, 1, true, {{2, 300}, {4, -2}}, ""},
      {"an integer run longer than 255", dtInteger, 40, 10, 1, false, {{300, 7}, {100, -7}}, ""},
      {"contraction", dtByte, 7, 5, 2, false, VariedRuns(35, 0), ""},
      {"contraction, integer", dtInteger, 9, 7, 3, false, VariedRuns(63, -100), ""},
      {"many rows, marks between them", dtByte, 61, 400, 1, false, VariedRuns(61 * 400, 3), ""},
      {"a wide image", dtInteger, 9000, 3, 1, false, VariedRuns(27000, -50), ""},
      {"trailing bytes ignored", dtByte, 2, 1, 1, false, {{2, 9}}, ""},
      {"a short stream", dtByte, 3, 2, 1, false, {{2, 10}, {3, 20}}, "ends after 5 of its 6 cells"},
      {"a zero count",
       dtByte,
       3,
       2,
       1,
       false,
       {{2, 10}, {0, 20}, {4, 30}},
       "has a run of 0 cells at byte 2"},
      {"a run past the last cell",
       dtInteger,
       3,
       2,
       1,
       false,
       {{2, 10}, {5, 20}},
       "has a run past its last cell at byte 4"},
  };
  for (const TPackedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string packed = Packed(c);
    // Only the packed stream gets the extra byte; the grid must still equal that of the plain
    // image.
    if (c.name == "trailing bytes ignored") packed += "\x01";
    if (!c.problem.empty()) {
      const TConversionJob job = Job(c, "bad");
      TConversionJob packedJob = job;
      packedJob.IsPacked = true;
      WriteFile(job.InputBase + ".rst", packed);
      try {
        ConvertGrid(packedJob);
        ADD_FAILURE() << "converted";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "The packed image " + job.InputBase + ".rst " + c.problem);
      }
      // Only failing cases use the name "bad", so a grid found here cannot come from a case that
      // converted.
      EXPECT_FALSE(std::filesystem::exists(job.OutputPath));
      continue;
    }
    // The two names keep the images and grids apart, so the order in which the calls run does not
    // matter.
    EXPECT_EQ(Convert(c, "packed", packed, true), Convert(c, "plain", Plain(c), false));
  }
}

}  // namespace
}  // namespace corvamap
