/*
 * Checks how ReadRdcFile fills a conversion job from a .rdc header whose fields are found by
 * label, in any order. Each test writes dem.rdc into a temporary folder and reads it into the
 * fixture's job, which keeps its values between reads. A missing or unreadable required field
 * raises an EConvertError naming the field, and the job stays as it was. A bad flag value is
 * milder: it shows a warning and the read goes on without a blank value.
 */
#include "engine/reading/rdc_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

class RdcReaderTest : public ::testing::Test {
 protected:
  // The base carries no extension; Path() names the header that the reader finds from it.
  RdcReaderTest() { job_.InputBase = dir_ / "dem"; }
  void Write(const std::string& text) { WriteFile(Path(), text); }
  std::string Path() const { return dir_ / "dem.rdc"; }

  // The message of the EConvertError the header raises, or "" without one.
  std::string FailureOf(const TRdcFile& rdc) {
    // Only EConvertError is caught, so an error of another type escapes and fails the test. A read
    // that succeeds returns "", which matches none of the messages expected by the callers.
    Write(rdc.Text());
    try {
      ReadRdcFile(job_);
    } catch (const EConvertError& error) {
      return error.what();
    }
    return "";
  }

  TTempDir dir_;
  TBoxRecorder boxes_;
  TConversionJob job_;
};

TEST_F(RdcReaderTest, ReadsEveryFieldByLabelInAnyOrderAndCase) {
  TRdcFile rdc;
  rdc.Set("data type", "Integer")
      .Set("file type", "ASCII")
      .Set("columns", "512")
      .Set("rows", "$1E0")
      .Set("min. X", "-10.5")
      .Set("max. X", "2.5e2")
      .Set("min. Y", ".5")
      .Set("max. Y", "5.")
      .Set("min. value", "-32768 m")
      .Set("max. value", "1E308");
  // Reversed so that a reader going by line position would fail.
  std::reverse(rdc.lines.begin(), rdc.lines.end());
  for (auto& line : rdc.lines) {
    // Leading blanks and capitals must not hide a label.
    if (line.first == "max. value") line.first = "  MAX. VALUE";
  }
  rdc.lines.emplace_back("columns", "7");  // a later line of a label is ignored
  // The second colon belongs to the value; only the first one splits a line.
  rdc.lines.emplace_back("comment", "a: b");
  Write(rdc.Text());
  ReadRdcFile(job_);
  EXPECT_EQ(job_.DataType, dtInteger);
  EXPECT_TRUE(job_.IsAscii);
  EXPECT_EQ(job_.Columns, 512);
  EXPECT_EQ(job_.Rows, 480);
  EXPECT_EQ(job_.XMin, -10.5);
  EXPECT_EQ(job_.XMax, 250);
  EXPECT_EQ(job_.YMin, 0.5);
  EXPECT_EQ(job_.YMax, 5);
  EXPECT_EQ(job_.ValueMin, -32768);
  EXPECT_EQ(job_.ValueMax, 1e308);
  EXPECT_FALSE(job_.BlankValue.has_value());
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(RdcReaderTest, LineEndsOfAnyKindReadAlikeAndCtrlZEndsTheText) {
  for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
    // Cleared on each pass, so that the columns of the previous one cannot pass for a fresh read.
    job_.Columns = 0;
    Write(TRdcFile{}.Text(lineEnd));
    ReadRdcFile(job_);
    EXPECT_EQ(job_.Columns, 3) << "line end " << int(lineEnd[0]);
    EXPECT_EQ(job_.ValueMax, 255);
  }
  // With the mark in front the text is empty, so the required fields are missing although their
  // lines are still in the file.
  Write("\x1a" + TRdcFile{}.Text());
  EXPECT_THROW(ReadRdcFile(job_), EConvertError);
}

TEST_F(RdcReaderTest, TypeWordsAreWholeValuesInAnyCase) {
  // A value has to be the word and nothing else, whereas a .doc header may have it anywhere in the
  // field; "byte integer" is refused in the next test.
  const struct {
    const char* dataType;
    const char* fileType;
    TDataType expectedType;
    bool expectedAscii;
  } cases[] = {
      {"byte", "binary", dtByte, false},     {"BYTE", "Binary", dtByte, false},
      {"integer", "ascii", dtInteger, true}, {"real", "binary", dtReal, false},
      {"Real", "ASCII", dtReal, true},
  };
  for (const auto& c : cases) {
    job_.DataType = dtInteger;
    // Preset to the opposite of what is expected, so the reader has to write the field.
    job_.IsAscii = !c.expectedAscii;
    Write(TRdcFile{}.Set("data type", c.dataType).Set("file type", c.fileType).Text());
    ReadRdcFile(job_);
    EXPECT_EQ(job_.DataType, c.expectedType) << c.dataType;
    EXPECT_EQ(job_.IsAscii, c.expectedAscii) << c.fileType;
  }
}

TEST_F(RdcReaderTest, MissingUnreadableAndRefusedFieldsFailAndChangeNothing) {
  const std::string missing = " is missing from " + Path();
  const std::string unreadable = " of " + Path() + " cannot be read: ";
  // A label with nothing after it is unreadable, not missing, and the message then quotes an empty
  // value. A unit joined to the number, as in "20m", is refused, while the blank in "-32768 m"
  // made it acceptable. RGB24 has its own message in either case of letters.
  const struct {
    const char* label;
    std::optional<std::string> value;  // none: the line is left out
    std::string message;
  } cases[] = {
      {"data type", std::nullopt, "The field \"data type\"" + missing},
      {"file type", std::nullopt, "The field \"file type\"" + missing},
      {"columns", std::nullopt, "The field \"columns\"" + missing},
      {"rows", std::nullopt, "The field \"rows\"" + missing},
      {"min. X", std::nullopt, "The field \"min. X\"" + missing},
      {"max. X", std::nullopt, "The field \"max. X\"" + missing},
      {"min. Y", std::nullopt, "The field \"min. Y\"" + missing},
      {"max. Y", std::nullopt, "The field \"max. Y\"" + missing},
      {"min. value", std::nullopt, "The field \"min. value\"" + missing},
      {"max. value", std::nullopt, "The field \"max. value\"" + missing},
      {"data type", "float", "The field \"data type\"" + unreadable + "\"float\""},
      {"data type", "byte integer", "The field \"data type\"" + unreadable + "\"byte integer\""},
      {"file type", "text", "The field \"file type\"" + unreadable + "\"text\""},
      {"columns", "", "The field \"columns\"" + unreadable + "\"\""},
      {"columns", "2147483648", "The field \"columns\"" + unreadable + "\"2147483648\""},
      {"rows", "2.0", "The field \"rows\"" + unreadable + "\"2.0\""},
      {"min. X", "0,5", "The field \"min. X\"" + unreadable + "\"0,5\""},
      {"max. Y", "20m", "The field \"max. Y\"" + unreadable + "\"20m\""},
      {"min. value", "-", "The field \"min. value\"" + unreadable + "\"-\""},
      {"max. value", "1e400", "The field \"max. value\"" + unreadable + "\"1e400\""},
      {"data type", "RGB24",
       "RGB24 images hold colours, not values: they cannot become a Surfer grid"},
      {"data type", "rgb24",
       "RGB24 images hold colours, not values: they cannot become a Surfer grid"},
  };
  for (const auto& c : cases) {
    TRdcFile rdc;
    if (c.value) {
      rdc.Set(c.label, *c.value);
    } else {
      rdc.Remove(c.label);
    }
    // These must survive even when the bad field comes after good ones: with only max. value
    // wrong, the columns line is valid, yet Columns stays 99. So nothing is stored until all
    // required fields have been read.
    job_.Columns = 99;
    job_.ValueMax = 7;
    EXPECT_EQ(FailureOf(rdc), c.message) << c.label;
    EXPECT_EQ(job_.Columns, 99) << c.label;
    EXPECT_EQ(job_.ValueMax, 7) << c.label;
  }
  // These failures speak through the error alone; no box is shown besides.
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(RdcReaderTest, PackedBinaryIsReadForByteAndIntegerAndRefusedForReal) {
  // The refusal depends on both fields together: real is accepted with plain binary, and packed
  // binary with byte or integer.
  const struct {
    const char* dataType;
    const char* fileType;
    std::string failure;  // empty: read, packed
  } cases[] = {
      {"byte", "packed binary", ""},
      {"integer", "Packed Binary", ""},
      {"real", "packed binary", "packed binary real images are not supported"},
      {"REAL", "PACKED BINARY", "packed binary real images are not supported"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, or the packed case before it would satisfy the check.
    job_.IsPacked = false;
    job_.Columns = 99;
    const TRdcFile rdc = TRdcFile{}.Set("data type", c.dataType).Set("file type", c.fileType);
    if (!c.failure.empty()) {
      EXPECT_EQ(FailureOf(rdc), c.failure) << c.dataType;
      EXPECT_FALSE(job_.IsPacked) << c.dataType;
      EXPECT_EQ(job_.Columns, 99) << c.dataType;
      continue;
    }
    Write(rdc.Text());
    ReadRdcFile(job_);
    EXPECT_TRUE(job_.IsPacked) << c.dataType;
    EXPECT_FALSE(job_.IsAscii) << c.dataType;
  }
  // The job is still marked packed by the cases above, so this shows that reading a plain header
  // clears the mark.
  Write(TRdcFile{}.Text());
  ReadRdcFile(job_);
  EXPECT_FALSE(job_.IsPacked);
}

TEST_F(RdcReaderTest, AFlagValueWithADefinitionBecomesTheBlankValue) {
  const std::string unreadable = "The field \"flag value\" of " + Path() + " cannot be read: ";
  const std::string noBlanks = "; no cells are blank.";
  // The flag counts only if a definition other than "none" stands beside it. The whole value is
  // compared, so "none value" is a definition. With "none" the flag is not looked at, and "abc"
  // gives no warning; with "background" the same "abc" warns and leaves no blank value.
  const struct {
    const char* definitionLabel;
    const char* definition;
    const char* flag;  // nullptr: the line is left out
    std::optional<double> blank;
    std::string warning;  // empty: none
  } cases[] = {
      {"flag def'n", "background", "-9999", -9999, ""},
      {"flag def`n", "missing data", "0", 0, ""},
      {"Flag Def'n", "none value", "2.5e1", 25, ""},
      {"flag def'n", "none", "-9999", std::nullopt, ""},
      {"flag def'n", "NONE", "-9999", std::nullopt, ""},
      {"flag def'n", "none", "abc", std::nullopt, ""},
      {"flag def'n", "background", "none", std::nullopt, unreadable + "\"none\"" + noBlanks},
      {"flag def'n", "background", "", std::nullopt, unreadable + "\"\"" + noBlanks},
      {"flag def'n", "background", "abc", std::nullopt, unreadable + "\"abc\"" + noBlanks},
      {"flag def'n", "background", nullptr, std::nullopt,
       "The field \"flag value\" is missing from " + Path() + noBlanks},
      {nullptr, nullptr, "-9999", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    TRdcFile rdc;
    // Both lines are taken out first, because the first line of a label wins: a line left in the
    // file would override a case that spells its label differently.
    rdc.Remove("flag def'n").Remove("flag value");
    if (c.flag != nullptr) rdc.Set("flag value", c.flag);
    if (c.definitionLabel != nullptr) rdc.Set(c.definitionLabel, c.definition);
    // Each case that expects no blank value therefore shows that the old one is cleared.
    job_.BlankValue = 1;  // what an earlier file left
    Write(rdc.Text());
    const TBoxRecorder boxes;
    ReadRdcFile(job_);
    // The null pointers that stand for lines left out are replaced here, as a string cannot be
    // built from them.
    const std::string name =
        std::string(c.definition ? c.definition : "") + " / " + (c.flag ? c.flag : "no flag value");
    EXPECT_EQ(job_.BlankValue, c.blank) << name;
    if (c.warning.empty()) {
      EXPECT_TRUE(boxes.Boxes().empty()) << name;
    } else {
      // Has to stop the test when it fails, since the next lines take the first box.
      ASSERT_EQ(boxes.Boxes().size(), 1U) << name;
      EXPECT_EQ(boxes.Boxes()[0].Text, c.warning) << name;
      EXPECT_EQ(boxes.Boxes()[0].Icon, TBoxIcon::Warning) << name;
    }
  }
}

TEST_F(RdcReaderTest, MissingFileShowsNotFoundThenRaises104AndChangesNothing) {
  for (bool folder : {false, true}) {
    // A folder in the header's place must be reported just as a missing file is. The pass without
    // it comes first, as the folder is not removed.
    if (folder) std::filesystem::create_directory(Path());
    job_.Columns = 99;
    TBoxRecorder boxes;
    try {
      ReadRdcFile(job_);
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode, 104);
    }
    // The box names the base without .rdc, while the messages for bad fields give the full path.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{job_.InputBase + " not found"});
    EXPECT_EQ(job_.Columns, 99);
  }
}

}  // namespace
}  // namespace corvamap
