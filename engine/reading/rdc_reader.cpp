#include "engine/reading/rdc_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/image_files.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/reading/lower_case.h"
#include "engine/reading/number_tokens.h"
#include "engine/reading/rdc_fields.h"

namespace corvamap {

namespace {

constexpr const char* kRgb24Refused =
    "RGB24 images hold colours, not values: they cannot become a Surfer grid";
constexpr const char* kPackedRefused = "packed binary images are not supported";

// A type word of the header and what it makes of the job; a refusal stops
// the reading with its message.
template <typename Value>
struct TTypeWord {
  const char* word;
  Value value;
  const char* refusal;
};

constexpr std::array<TTypeWord<TDataType>, 4> kDataTypes{{
    {"byte", dtByte, nullptr},
    {"integer", dtInteger, nullptr},
    {"real", dtReal, nullptr},
    {"rgb24", dtByte, kRgb24Refused},
}};

constexpr std::array<TTypeWord<bool>, 3> kFileTypes{{
    {"binary", false, nullptr},
    {"ascii", true, nullptr},
    {"packed binary", false, kPackedRefused},
}};

// The fields of one header file; its messages name the field and the file.
class THeader {
 public:
  THeader(TRdcFields fields, std::string path)
      : fields_(std::move(fields)), path_(std::move(path)) {}

  const TRdcFields& Fields() const { return fields_; }

  // The value of a required field; `label` as IDRISI writes it.
  const std::string& Required(std::string_view label) const {
    const std::string* value = fields_.Find(label);
    if (value == nullptr) throw EConvertError(MissingText(label));
    return *value;
  }

  [[noreturn]] void Unreadable(std::string_view label, const std::string& value) const {
    throw EConvertError(UnreadableText(label, value));
  }

  // What is wrong with a field, for a message.
  std::string MissingText(std::string_view label) const {
    return Problem(label, "is missing from " + path_);
  }
  std::string UnreadableText(std::string_view label, const std::string& value) const {
    return Problem(label, "of " + path_ + " cannot be read: \"" + value + "\"");
  }

 private:
  static std::string Problem(std::string_view label, const std::string& problem) {
    return "The field \"" + std::string(label) + "\" " + problem;
  }

  TRdcFields fields_;
  std::string path_;
};

// The first blank-separated token of a value; the rest of the line is
// ignored, as after a number of the old header.
std::string_view FirstToken(const std::string& value) {
  const std::string_view text = value;
  return text.substr(0, text.find_first_of(" \t"));
}

template <typename Value, std::size_t N>
Value ReadTypeWord(const THeader& header, std::string_view label,
                   const std::array<TTypeWord<Value>, N>& words) {
  const std::string& value = header.Required(label);
  const std::string word = LowerCase(value);
  for (const auto& entry : words) {
    if (word != entry.word) continue;
    if (entry.refusal != nullptr) throw EConvertError(entry.refusal);
    return entry.value;
  }
  header.Unreadable(label, value);
}

bool ConvertReal(const std::string& value, double& number) {
  const std::string_view token = FirstToken(value);
  return !token.empty() && ConvertRealToken(token, number) == RealTokenResult::Ok;
}

std::int32_t ReadInteger(const THeader& header, std::string_view label) {
  const std::string& value = header.Required(label);
  const std::string_view token = FirstToken(value);
  std::int32_t number = 0;
  if (token.empty() || !ConvertIntegerToken(token, number)) header.Unreadable(label, value);
  return number;
}

double ReadReal(const THeader& header, std::string_view label) {
  const std::string& value = header.Required(label);
  double number = 0;
  if (!ConvertReal(value, number)) header.Unreadable(label, value);
  return number;
}

// IDRISI writes the definition's label both ways.
const std::string* FlagDefinition(const TRdcFields& fields) {
  const std::string* definition = fields.Find("flag def'n");
  return definition != nullptr ? definition : fields.Find("flag def`n");
}

// A defined flag whose value cannot be read blanks nothing; the warning
// says so, as the cells it meant come out as values.
std::optional<double> ReadFlag(const THeader& header) {
  const std::string* definition = FlagDefinition(header.Fields());
  if (definition == nullptr || LowerCase(*definition) == "none") return std::nullopt;
  const std::string* value = header.Fields().Find("flag value");
  double flag = 0;
  if (value != nullptr && ConvertReal(*value, flag)) return flag;
  const std::string problem = value == nullptr ? header.MissingText("flag value")
                                               : header.UnreadableText("flag value", *value);
  ShowMessageBox({"Warning", problem + "; no cells are blank.", BoxIcon::Warning});
  return std::nullopt;
}

}  // namespace

void ReadRdcFile(TTextFile& file, const std::string& path, TConversionJob& job) {
  const THeader header(TRdcFields::Read(file), path);
  file.Close();
  CheckInOut();

  TConversionJob read = job;
  read.DataType = ReadTypeWord(header, "data type", kDataTypes);
  read.IsAscii = ReadTypeWord(header, "file type", kFileTypes);
  read.Columns = ReadInteger(header, "columns");
  read.Rows = ReadInteger(header, "rows");
  read.XMin = ReadReal(header, "min. X");
  read.XMax = ReadReal(header, "max. X");
  read.YMin = ReadReal(header, "min. Y");
  read.YMax = ReadReal(header, "max. Y");
  read.ValueMin = ReadReal(header, "min. value");
  read.ValueMax = ReadReal(header, "max. value");
  read.BlankValue = ReadFlag(header);
  job = std::move(read);
}

void ReadRdcFile(TConversionJob& job) {
  TTextFile file;
  const std::string path = FindFileAnyCase(job.InputBase, HeaderExtension(ilRdcRst), job.NameCase);
  file.OpenToRead(path);
  if (IOResult() != 0) {
    ShowError(job.InputBase + " not found");
    throw EInOutError(kFileNotOpenForInput);
  }
  ReadRdcFile(file, path, job);
}

}  // namespace corvamap
