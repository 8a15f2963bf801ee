/*
 * Checks RunBatchDispatch from its argument list to the grid on disk. One argument names the
 * image, and two more give the value range; other counts are refused. The fixture holds a job, a
 * folder with a small image and its doc file, and a recorder of message boxes. Since the job is
 * shared by the runs within a test, the tests also show which fields a run sets anew and how far
 * it got before an error.
 */
#include "engine/front/batch_dispatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TBoxRecorder;
using testing::TDocFile;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

class BatchDispatchTest : public ::testing::Test {
 protected:
  BatchDispatchTest() { WriteImage("dem"); }
  void WriteImage(const std::string& base) {
    WriteFile(dir_ / (base + ".doc"), TDocFile{}.Text());
    // Six byte cells, 10 to 60 in steps of 10, for the 3 columns and 2 rows of the default doc
    // file.
    WriteFile(dir_ / (base + ".img"), "\x0a\x14\x1e\x28\x32\x3c");
  }
  // The fifth line of the grid. The first takes 6 bytes, the counts 18 and the two coordinate
  // ranges 49 each: 6 + 18 + 49 + 49 = 122.
  std::string ValueLine() const { return ReadFile(dir_ / "dem.grd").substr(122, 49); }

  TConversionJob job_;
  TTempDir dir_;
  TBoxRecorder boxes_;
};

TEST_F(BatchDispatchTest, ConvertsWithTheRangeOfTheArgumentsOrOfTheDocFile) {
  const struct {
    std::vector<std::string> arguments;
    // Blanks around a number are accepted, and a range given from high to low, such as 100 and 0,
    // is written in that order.
    const char* valueLine;
  } cases[] = {
      {{"dem.doc"}, " 0.00000000000000E+0000  2.55000000000000E+0002\r\n"},
      {{"dem.img", "0", "100"}, " 0.00000000000000E+0000  1.00000000000000E+0002\r\n"},
      {{"dem", " 1e3 ", "-.5"}, " 1.00000000000000E+0003 -5.00000000000000E-0001\r\n"},
      {{"dem", "100", "0"}, " 1.00000000000000E+0002  0.00000000000000E+0000\r\n"},
  };
  for (const auto& c : cases) {
    auto arguments = c.arguments;
    arguments[0] = dir_ / arguments[0];
    // Cleared so that the 1 found afterwards must come from this run.
    job_.Contract = 0;
    EXPECT_TRUE(RunBatchDispatch(job_, arguments));
    EXPECT_EQ(ValueLine(), c.valueLine) << c.arguments[0];
    EXPECT_EQ(job_.Contract, 1);
    EXPECT_EQ(job_.OutputPath, dir_ / "dem.grd");
  }
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(BatchDispatchTest, ADottedBaseReadsItsOwnFilesButWritesTheShortName) {
  // Without the short-named doc file, a run that cut the base at its first dot would find no
  // header to read.
  std::filesystem::remove(dir_ / "dem.doc");
  WriteImage("dem.fine");
  EXPECT_TRUE(RunBatchDispatch(job_, {dir_ / "dem.fine.doc"}));
  EXPECT_EQ(job_.InputBase, dir_ / "dem.fine");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "dem.grd"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.fine.grd"));
}

TEST_F(BatchDispatchTest, OtherArgumentCountsDoNothing) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {dir_ / "dem", "0"}, {dir_ / "dem", "0", "1", "2"}}) {
    EXPECT_FALSE(RunBatchDispatch(job_, arguments));
    // The refusal comes before the job is touched.
    EXPECT_EQ(job_.InputBase, "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));
}

// The order shows in which error comes out when several arguments are bad at once.
TEST_F(BatchDispatchTest, TheDocFileIsReadBeforeTheNumbersArgument2BeforeArgument3) {
  try {
    RunBatchDispatch(job_, {dir_ / "dem", "x", "y"});
    FAIL() << "no error raised";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'x' is not a valid floating point value");
  }
  EXPECT_EQ(job_.Columns, 3) << "the doc file was read first";
  EXPECT_EQ(job_.Contract, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));

  // Argument 2 is valid here, so the reading gets as far as argument 3, which is beyond the
  // largest double, about 1.8E308.
  EXPECT_THROW(RunBatchDispatch(job_, {dir_ / "dem", "0", "1E400"}), EOverflow);
  EXPECT_EQ(job_.ValueMin, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));

  // The missing header wins over the bad numbers. The single box also shows that the two number
  // errors above opened none.
  EXPECT_THROW(RunBatchDispatch(job_, {dir_ / "nothere", "x", "y"}), EInOutError);
  EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{dir_ / "nothere not found"});
}

TEST_F(BatchDispatchTest, AHeaderOfUnknownTypeStopsOnceReadBeforeTheNumbersAndTheGrid) {
  const struct {
    const char* dataType;
    const char* fileType;
    std::vector<std::string> boxes;
  } cases[] = {
      {"float", "binary", {"Error: data type should be Byte, Integer, or Real"}},
      {"byte", "packed binary", {"Packed Binary not supported"}},
      {"byte", "text", {"File should be Binary or ASCII"}},
  };
  for (const auto& c : cases) {
    // Run with one argument and with three; had the numbers been read first, the \"x\" would raise
    // EConvertError instead.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{dir_ / "dem"}, {dir_ / "dem", "x", "y"}}) {
      TDocFile doc;
      doc.dataType = c.dataType;
      doc.fileType = c.fileType;
      // Differs from the 3 columns of the default doc file, so the count found in the job must
      // come from this header.
      doc.columns = "2";
      WriteFile(dir_ / "dem.doc", doc.Text());
      WriteFile(dir_ / "dem.grd", "the old grid");
      job_.Contract = 0;
      TBoxRecorder boxes;
      try {
        RunBatchDispatch(job_, arguments);
        ADD_FAILURE() << c.dataType << " / " << c.fileType << ": no error raised";
      } catch (const ETypeNotUnderstood& error) {
        EXPECT_STREQ(error.what(),
                     "Nothing converted: the data type or file type is not understood.");
      }
      EXPECT_EQ(boxes.Texts(), c.boxes);
      EXPECT_EQ(job_.Columns, 2) << "the whole header was read";
      EXPECT_EQ(job_.Contract, 0);
      EXPECT_EQ(ReadFile(dir_ / "dem.grd"), "the old grid");
      // The three entries are the doc file, the image and the old grid.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 3)
          << "no temporary file";
    }
  }
}

TEST_F(BatchDispatchTest, AFlaggedHeaderAsksForBlanksAndWithoutARangeForThatOfTheOthers) {
  const TRdcFile flagged = TRdcFile{}.Set("flag value", "10").Set("flag def'n", "background");
  WriteFile(dir_ / "flag.rdc", flagged.Text());
  // The first cell is 10, the same as the flag value in the header.
  WriteFile(dir_ / "flag.rst", "\x0a\x14\x1e\x28\x32\x3c");
  const struct {
    std::vector<std::string> arguments;
    std::optional<double> blank;
    // True when the header has a flag and the arguments give no range.
    bool rangeFromCells;
  } cases[] = {
      {{"flag.rst"}, 10, true},
      {{"flag.rst", "0", "100"}, 10, false},
      // the old header after a flagged one asks for no blank cells
      {{"dem.doc"}, std::nullopt, false},
  };
  // The order of the cases matters: they share one job, and the last must clear the blank value
  // and the range setting left by those before it.
  for (const auto& c : cases) {
    auto arguments = c.arguments;
    arguments[0] = dir_ / arguments[0];
    EXPECT_TRUE(RunBatchDispatch(job_, arguments));
    EXPECT_EQ(job_.BlankValue, c.blank) << c.arguments[0];
    EXPECT_EQ(job_.RangeFromCells, c.rangeFromCells) << c.arguments[0];
  }
}

}  // namespace
}  // namespace corvamap
