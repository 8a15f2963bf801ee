#include "engine/reading/doc_reader.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_files.h"
#include "engine/base/image_layout.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/reading/header_text.h"
#include "engine/reading/lower_case.h"
#include "engine/reading/text_reading.h"

namespace corvamap {

namespace {

// Every value line starts with a label this wide, which is thrown away.
constexpr std::size_t kLabelWidth = 13;
// The lines read by position; IDRISI writes at least these.
constexpr int kDocLines = 16;

constexpr std::array<std::pair<const char*, TDataType>, 3> kDataTypeWords{{
    {"byte", dtByte},
    {"integer", dtInteger},
    {"real", dtReal},
}};

bool Contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// The text after the label, in lower case: the type words count in any case
// ("Byte", "ASCII"), as the boxes themselves write them.
std::string ReadTypeLine(TTextFile& doc) {
  ReadLabel(doc, kLabelWidth);
  const std::string text = ReadRestOfLine(doc);
  SkipLine(doc);
  CheckInOut();
  return LowerCase(text);
}

// Each returns whether it understood its line.
bool ReadDataType(TTextFile& doc, TConversionJob& job) {
  const std::string text = ReadTypeLine(doc);
  for (const auto& [word, type] : kDataTypeWords) {
    if (Contains(text, word)) {
      job.DataType = type;
      return true;
    }
  }
  ShowError("Error: data type should be Byte, Integer, or Real");
  return false;
}

bool ReadFileType(TTextFile& doc, TConversionJob& job) {
  const std::string text = ReadTypeLine(doc);
  job.IsPacked = false;  // only the newer header reads packed images
  if (Contains(text, "packed")) {
    ShowError("Packed Binary not supported");
    return false;
  }
  if (Contains(text, "binary")) {
    job.IsAscii = false;
    return true;
  }
  if (Contains(text, "ascii")) {
    job.IsAscii = true;
    return true;
  }
  ShowError("File should be Binary or ASCII");
  return false;
}

void ReadIntegerLine(TTextFile& doc, std::int32_t& field) {
  ReadLabel(doc, kLabelWidth);
  field = ReadIntegerValue(doc);
  SkipLine(doc);
  CheckInOut();
}

void ReadRealLine(TTextFile& doc, double& field) {
  ReadLabel(doc, kLabelWidth);
  field = ReadRealValue(doc);
  SkipLine(doc);
  CheckInOut();
}

void SkipLines(TTextFile& doc, int count) {
  for (int i = 0; i < count; ++i) {
    SkipLine(doc);
    CheckInOut();
  }
}

// Lines as the reader counts them, up to `most`.
int CountLines(std::string_view text, int most) {
  TTextFile file;
  file.OpenText(text);
  int lines = 0;
  for (; lines < most && file.Peek() != TTextFile::kEnd; ++lines) SkipLine(file);
  return lines;
}

// Read by position, a shorter header would give its missing fields as 0.
void CheckHasEveryLine(std::string_view text, const std::string& path) {
  const int lines = CountLines(text, kDocLines);
  if (lines == kDocLines) return;
  const std::string where = lines == 0 ? " is empty" : " ends at line " + std::to_string(lines);
  throw EConvertError("The header " + path + where + ": an IDRISI .doc header has at least " +
                      std::to_string(kDocLines) + " lines");
}

}  // namespace

std::string DocFilePath(const TConversionJob& job) {
  return FindFileAnyCase(job.InputBase, HeaderExtension(ilDocImg), job.NameCase);
}

bool ReadDocFile(TConversionJob& job) {
  const std::string path = DocFilePath(job);
  job.HeaderText = ReadHeaderText(path, job.InputBase, job.ImageName);
  TTextFile doc;
  doc.OpenText(job.HeaderText);
  SkipLines(doc, 1);  // title
  // The type boxes come first, as they always did, even for a short header.
  const bool dataTypeUnderstood = ReadDataType(doc, job);
  const bool fileTypeUnderstood = ReadFileType(doc, job);
  CheckHasEveryLine(job.HeaderText, path);
  ReadIntegerLine(doc, job.Columns);
  ReadIntegerLine(doc, job.Rows);
  SkipLines(doc, 3);  // reference system, reference units, unit distance
  ReadRealLine(doc, job.XMin);
  ReadRealLine(doc, job.XMax);
  ReadRealLine(doc, job.YMin);
  ReadRealLine(doc, job.YMax);
  SkipLines(doc, 2);  // position error, resolution
  ReadRealLine(doc, job.ValueMin);
  ReadRealLine(doc, job.ValueMax);
  return dataTypeUnderstood && fileTypeUnderstood;
}

}  // namespace corvamap
