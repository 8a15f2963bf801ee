/*
 * Checks how ReadDocFile fills a conversion job from a .doc header whose fields are known by their
 * line position. Each test writes dem.doc into a temporary folder, runs the reader on the
 * fixture's job, then looks at the job's fields, the message boxes recorded and the error raised.
 * The job is not cleared between reads, so tests preset fields to tell a value just read from one
 * left over. Fields are stored as their lines are reached, which decides what a failed read leaves
 * behind.
 */
#include "engine/reading/doc_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TDocFile;
using testing::TTempDir;
using testing::WriteFile;

// The box texts are compared whole and in order, so a change of wording in the reader must be made
// here too.
constexpr const char* kDataTypeBox = "Error: data type should be Byte, Integer, or Real";
constexpr const char* kFileTypeBox = "File should be Binary or ASCII";
constexpr const char* kPackedBox = "Packed Binary not supported";

class DocReaderTest : public ::testing::Test {
 protected:
  // The constructor body runs after all members are built, so dir_ can be used here although it is
  // declared after job_. The base has no extension, as the reader appends .doc itself.
  DocReaderTest() { job_.InputBase = dir_ / "dem"; }
  void Write(const std::string& text) { WriteFile(dir_ / "dem.doc", text); }

  TConversionJob job_;
  TTempDir dir_;
  TBoxRecorder boxes_;
};

TEST_F(DocReaderTest, ReadsEveryFieldByPosition) {
  TDocFile doc;
  doc.dataType = "integer";
  doc.fileType = "ascii";
  doc.columns = "512";
  // A $ marks hexadecimal: 1 * 256 + 14 * 16 + 0 = 480 rows.
  doc.rows = "$1E0";
  doc.minX = "-10.5";
  doc.maxX = "2.5e2";
  doc.minY = ".5";
  doc.maxY = "5.";
  // The blank ends the number, so the unit after it is ignored; without the blank, as in "0.0m",
  // the read fails.
  doc.minValue = "-32768 m";
  doc.maxValue = "1E308";
  Write(doc.Text());
  EXPECT_TRUE(ReadDocFile(job_));
  const TConversionJob& job = job_;
  EXPECT_EQ(job.DataType, dtInteger);
  EXPECT_TRUE(job.IsAscii);
  EXPECT_EQ(job.Columns, 512);
  EXPECT_EQ(job.Rows, 480);
  EXPECT_EQ(job.XMin, -10.5);
  EXPECT_EQ(job.XMax, 250);
  EXPECT_EQ(job.YMin, 0.5);
  EXPECT_EQ(job.YMax, 5);
  EXPECT_EQ(job.ValueMin, -32768);
  EXPECT_EQ(job.ValueMax, 1e308);
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(DocReaderTest, LineEndsOfAnyKindReadAlike) {
  for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
    // Reset on each pass, or the 3 read with the previous line end would satisfy the check.
    job_.Columns = 0;
    Write(TDocFile{}.Text(lineEnd));
    ReadDocFile(job_);
    // Printed as its code, 13 or 10, since the character itself would not show in the message.
    EXPECT_EQ(job_.Columns, 3) << "line end " << int(lineEnd[0]);
    EXPECT_EQ(job_.ValueMax, 255);
  }
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(DocReaderTest, TypeWordsAreFoundAnywhereInAnyCaseFirstWins) {
  // The order in which the words are looked for decides, not their place in the text: "ascii
  // binary" comes out as binary although ascii stands first.
  const struct {
    const char* dataType;
    const char* fileType;
    TDataType expectedType;
    bool expectedAscii;
    std::vector<std::string> boxes;
  } cases[] = {
      {"real", "binary", dtReal, false, {}},
      {"byte integer", "ascii", dtByte, true, {}},
      {"integer real", "ascii binary", dtInteger, false, {}},
      {"Byte", "Binary", dtByte, false, {}},
      {"REAL", "ASCII", dtReal, true, {}},
      {"Byte Integer", "Packed Binary", dtByte, true, {kPackedBox}},
      {"float", "packed binary", dtInteger, true, {kDataTypeBox, kPackedBox}},
  };
  for (const auto& c : cases) {
    // A word that is not understood leaves its field alone, so "float" is expected to give
    // dtInteger and "packed binary" to give ASCII: both are these presets, not values read.
    job_.DataType = dtInteger;  // what an earlier file left
    job_.IsAscii = true;
    job_.IsPacked = true;  // a packed .rst read before: the old layout is never packed
    TBoxRecorder boxes;
    TDocFile doc;
    doc.dataType = c.dataType;
    doc.fileType = c.fileType;
    Write(doc.Text());
    // The result is true just when no box was shown. "Byte Integer" with "Packed Binary" still
    // stores dtByte, yet returns false because of the packed box.
    EXPECT_EQ(ReadDocFile(job_), c.boxes.empty())
        << "understood: " << c.dataType << " / " << c.fileType;
    EXPECT_EQ(job_.DataType, c.expectedType) << c.dataType;
    EXPECT_EQ(job_.IsAscii, c.expectedAscii) << c.fileType;
    EXPECT_FALSE(job_.IsPacked) << c.fileType;
    EXPECT_EQ(boxes.Texts(), c.boxes) << c.dataType << " / " << c.fileType;
  }
}

// A header that ends before its 16th line is refused, naming where it ends,
// rather than read with its missing fields as 0; its type boxes still come
// first, so an empty one shows both.
TEST_F(DocReaderTest, ShortFilesAreRefusedNamingTheLineAfterTheTypeBoxes) {
  const std::string full = TDocFile{}.Text();
  // Steps over count line ends, each search starting where the last line ended, and cuts there.
  // The count must not exceed the lines in full: a failed find plus 2 would wrap round to position
  // 1.
  const auto firstLines = [&](int count) {
    std::size_t end = 0;
    for (int line = 0; line < count; ++line) end = full.find("\r\n", end) + 2;
    return full.substr(0, end);
  };
  const struct {
    const char* name;
    std::string text;
    std::string where;
    std::vector<std::string> boxes;
  } cases[] = {
      {"empty", "", " is empty", {kDataTypeBox, kFileTypeBox}},
      {"5 lines", firstLines(5), " ends at line 5", {}},
      {"a Ctrl-Z in line 9",
       firstLines(8) + "min. X      : 0\x1a\r\n" + full.substr(firstLines(9).size()),
       " ends at line 9",
       {}},
      {"15 lines", firstLines(15), " ends at line 15", {}},
      {"15 lines, the last unended",
       firstLines(15).substr(0, firstLines(15).size() - 2),
       " ends at line 15",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    job_.DataType = dtReal;
    // The 7s must survive: a refused header stores none of its numbers, not even those on lines it
    // does have.
    job_.XMin = job_.ValueMax = 7;
    Write(c.text);
    TBoxRecorder boxes;
    try {
      ReadDocFile(job_);
      ADD_FAILURE() << "no error raised";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "The header " + job_.InputBase + ".doc" + c.where +
                                  ": an IDRISI .doc header has at least 16 lines");
    }
    // Looked at after the catch because the boxes are shown before the error is raised.
    EXPECT_EQ(boxes.Texts(), c.boxes);
    EXPECT_EQ(job_.XMin, 7);
    EXPECT_EQ(job_.ValueMax, 7);
  }
  Write(firstLines(16));
  EXPECT_TRUE(ReadDocFile(job_)) << "16 lines are enough";
  EXPECT_EQ(job_.ValueMax, 255);
}

// The text read for the fields is the one later steps read: the flag and the
// coordinate system come from it, not from the file again.
TEST_F(DocReaderTest, KeepsTheTextReadWithoutAByteOrderMark) {
  // The flag line lies beyond the numeric fields, so this also shows that the kept text does not
  // stop at the last field read.
  const std::string text = TDocFile{}.Text() + "flag value  : 3\r\n";
  Write("\xEF\xBB\xBF" + text);
  EXPECT_TRUE(ReadDocFile(job_));
  EXPECT_EQ(job_.HeaderText, text);
  EXPECT_EQ(job_.ValueMax, 255);
}

TEST_F(DocReaderTest, MissingFileShowsNotFoundThenRaises104AndChangesNothing) {
  // The second pass puts a folder at the header's path, which must count as a missing file. It has
  // to come second, since the folder stays there.
  for (bool folder : {false, true}) {
    if (folder) std::filesystem::create_directory(dir_ / "dem.doc");
    job_.Columns = 99;
    TBoxRecorder boxes;
    try {
      ReadDocFile(job_);
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode, 104);
      EXPECT_STREQ(error.what(), "I/O error 104");
    }
    // The box names the base without .doc, unlike the message for a short header.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{job_.InputBase + " not found"});
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Error");
    EXPECT_EQ(job_.Columns, 99);
  }
}

TEST_F(DocReaderTest, BadNumbersRaise106AfterTheirLineLaterFieldsKeepTheirValues) {
  // The value ": 0" puts a colon where the number should start, as a label too long for its column
  // would.
  const struct {
    const char* name;
    const char* minX;
  } cases[] = {
      {"unit after the number", "0.0m"},
      {"decimal comma", "0,5"},
      {"lone minus", "-"},
      {"label runs past 13 characters", ": 0"},
      {"nothing after the label", "   "},
  };
  for (const auto& c : cases) {
    TDocFile doc;
    doc.minX.assign(c.minX);
    // The columns line stands before min. X and the max. X line after it, so a failure at min. X
    // leaves 3 columns stored and the old 7 in XMax.
    job_.Columns = 0;
    job_.XMax = 7;
    Write(doc.Text());
    try {
      ReadDocFile(job_);
      ADD_FAILURE() << c.name << ": no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode, 106) << c.name;
    }
    EXPECT_EQ(job_.Columns, 3) << c.name;
    EXPECT_EQ(job_.XMax, 7) << c.name;
  }
}

TEST_F(DocReaderTest, CountsAboveTheIntegerRangeFailAndHugeRealsOverflow) {
  TDocFile doc;
  // One above the largest 32-bit integer, 2147483647.
  doc.columns = "2147483648";
  Write(doc.Text());
  EXPECT_THROW(ReadDocFile(job_), EInOutError);

  // Back to the default fields, so that the bad column count cannot be what fails the second read.
  // A real too large for a double raises EOverflow instead of EInOutError.
  doc = {};
  doc.maxValue = "1e400";
  Write(doc.Text());
  EXPECT_THROW(ReadDocFile(job_), EOverflow);
  EXPECT_EQ(job_.ValueMin, 0);
}

}  // namespace
}  // namespace corvamap
