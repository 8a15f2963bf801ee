/*
 * Checks the calls that take labels, numbers and line remainders from a text file. The fixture
 * writes a string to a temporary file and opens it; the reads then share one position, so each
 * expectation depends on where the call before it stopped. Trouble shows in two ways: as a code
 * that IOResult returns, or as a thrown EOverflow.
 */
#include "engine/reading/text_reading.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

class TextReadingTest : public ::testing::Test {
 protected:
  TTextFile& Open(const std::string& text) {
    // The same path and file object serve every call, so a second Open, as in the line-end loop,
    // replaces the earlier text.
    WriteFile(dir_ / "t.txt", text);
    file_.OpenToRead(dir_ / "t.txt");
    EXPECT_EQ(IOResult(), 0);
    return file_;
  }
  // Takes any code still pending, so that it cannot surface in the next test.
  ~TextReadingTest() override { IOResult(); }

  TTempDir dir_;
  TTextFile file_;
};

TEST_F(TextReadingTest, EachKindOfLineEndEndsOneLine) {
  for (const char* text : {"one\r\ntwo\r\n", "one\rtwo\r", "one\ntwo\n", "one\n\rtwo"}) {
    TTextFile& file = Open(text);
    EXPECT_EQ(ReadRestOfLine(file), "one") << text;
    // ReadRestOfLine stops before the line end, so SkipLine is needed to get past it.
    SkipLine(file);
    if (std::string(text) == "one\n\rtwo") SkipLine(file);  // LF then CR: two line ends
    EXPECT_EQ(ReadRestOfLine(file), "two") << text;
  }
}

TEST_F(TextReadingTest, LabelTakesAtMostItsWidthAndStopsAtTheLineEnd) {
  TTextFile& file = Open("columns     : 512\r\nshort\r\n\tta\tb rest");
  // Seven letters, five blanks and the colon fill the 13 exactly, so the blank before 512 is left
  // for the next read.
  EXPECT_EQ(ReadLabel(file, 13), "columns     :");
  EXPECT_EQ(ReadRestOfLine(file), " 512");
  SkipLine(file);
  EXPECT_EQ(ReadLabel(file, 13), "short");
  // At a line end the label is empty and the position stays put until SkipLine.
  EXPECT_EQ(ReadLabel(file, 13), "");
  SkipLine(file);
  EXPECT_EQ(ReadLabel(file, 4), "\tta\t");
  EXPECT_EQ(ReadRestOfLine(file), "b rest");
}

TEST_F(TextReadingTest, CtrlZEndsTheTextForGood) {
  TTextFile& file = Open("12\x1a 34\r\n56");
  EXPECT_EQ(ReadIntegerValue(file), 12);
  // The 34 lies beyond the Ctrl-Z, so the read meets the end of the text and gives 0 without
  // recording a code.
  EXPECT_EQ(ReadIntegerValue(file), 0);
  SkipLine(file);
  EXPECT_EQ(ReadRestOfLine(file), "");
  EXPECT_EQ(ReadRealValue(file), 0.0);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(TextReadingTest, NumbersSkipBlanksAcrossLinesAndStopBeforeTheNextBlank) {
  TTextFile& file = Open(" \t\r\n\x01 42\tnext\r\n -2.5e1 rest");
  // The control character \x01 is passed over like a blank.
  EXPECT_EQ(ReadIntegerValue(file), 42);
  EXPECT_EQ(ReadRestOfLine(file), "\tnext");
  // No SkipLine comes first: the number read crosses the line end by itself.
  EXPECT_EQ(ReadRealValue(file), -25.0);
  EXPECT_EQ(ReadRestOfLine(file), " rest");
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(TextReadingTest, LongRunsAreCutAndTheRestReadNext) {
  const std::string longInteger = std::string(31, '0') + "12";  // 33 characters
  TTextFile& file = Open(longInteger + " " + std::string(64, '0') + "7");
  EXPECT_EQ(ReadIntegerValue(file), 1);  // the first 32 characters
  EXPECT_EQ(ReadIntegerValue(file), 2);
  EXPECT_EQ(ReadRealValue(file), 0.0);  // 64 zeros
  EXPECT_EQ(ReadRealValue(file), 7.0);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(TextReadingTest, ABadTokenRecordsCode106AndOverflowRaises) {
  TTextFile& file = Open("12m 1e999 3.4e38 3.5e38");
  // The whole of "12m" is consumed despite the error, so the next read starts at 1e999.
  EXPECT_EQ(ReadIntegerValue(file), 0);
  EXPECT_EQ(IOResult(), kInvalidNumericInput);
  EXPECT_THROW(ReadRealValue(file), EOverflow);
  EXPECT_EQ(ReadSingleValue(file), 3.4e38f);
  // 3.5e38 fits a double but exceeds the largest float, about 3.4028e38.
  EXPECT_THROW(ReadSingleValue(file), EOverflow);
}

TEST(TextFileNotOpen, ReadsRecord104AndMeetTheEndCloseRecords103) {
  TTextFile file;
  EXPECT_EQ(ReadIntegerValue(file), 0);
  EXPECT_EQ(IOResult(), kFileNotOpenForInput);
  SkipLine(file);
  EXPECT_EQ(IOResult(), kFileNotOpenForInput);
  file.Close();
  EXPECT_EQ(IOResult(), kFileNotOpen);
}

TEST(TextFileOpen, MissingFileRecordsCode2) {
  TTextFile file;
  file.OpenToRead("/nonexistent/file.doc");
  EXPECT_EQ(IOResult(), 2);
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
}  // namespace corvamap
