#include "engine/reading/rdc_reader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/image_files.h"
#include "engine/base/message_box.h"
#include "engine/numbers/not_a_number.h"
#include "engine/reading/doc_reader.h"
#include "engine/reading/header_text.h"
#include "engine/reading/lower_case.h"
#include "engine/reading/number_tokens.h"
#include "engine/reading/rdc_fields.h"

namespace corvamap {

namespace {

constexpr const char* kRgb24Refused =
    "RGB24 images hold colours, not values: they cannot become a Surfer grid";
constexpr const char* kPackedRealRefused = "packed binary real images are not supported";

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

struct TFileType {
  bool ascii;
  bool packed;
};

constexpr std::array<TTypeWord<TFileType>, 3> kFileTypes{{
    {"binary", {false, false}, nullptr},
    {"ascii", {true, false}, nullptr},
    {"packed binary", {false, true}, nullptr},
}};

// The fields of one header file; its messages name the field and the file.
class THeader {
 public:
  THeader(TRdcFields fields, std::string path)
      : fields_(std::move(fields)), path_(std::move(path)) {}

  const TRdcFields& Fields() const { return fields_; }

  // The value of a required field.
  const std::string& Required(TRdcLabel label) const {
    const std::string* value = fields_.Find(label);
    if (value == nullptr) throw EConvertError(MissingText(label));
    return *value;
  }

  [[noreturn]] void Unreadable(TRdcLabel label, const std::string& value) const {
    throw EConvertError(UnreadableText(label, value));
  }

  // What is wrong with a field, for a message.
  std::string MissingText(TRdcLabel label) const {
    return Problem(label, "is missing from " + path_);
  }
  std::string UnreadableText(TRdcLabel label, const std::string& value) const {
    return Problem(label, "of " + path_ + " cannot be read: \"" + value + "\"");
  }

 private:
  static std::string Problem(TRdcLabel label, const std::string& problem) {
    return "The field \"" + std::string(LabelName(label)) + "\" " + problem;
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
Value ReadTypeWord(const THeader& header, TRdcLabel label,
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
  return !token.empty() && ConvertRealToken(token, number) == TRealTokenResult::Ok;
}

std::int32_t ReadInteger(const THeader& header, TRdcLabel label) {
  const std::string& value = header.Required(label);
  const std::string_view token = FirstToken(value);
  std::int32_t number = 0;
  if (token.empty() || !ConvertIntegerToken(token, number)) header.Unreadable(label, value);
  return number;
}

double ReadReal(const THeader& header, TRdcLabel label) {
  const std::string& value = header.Required(label);
  double number = 0;
  if (!ConvertReal(value, number)) header.Unreadable(label, value);
  return number;
}

// A flag of "nan" (any case) blanks the cells that are not a number.
bool ConvertFlag(const std::string& value, double& flag) {
  if (!NamesNotANumber(FirstToken(value))) return ConvertReal(value, flag);
  flag = std::numeric_limits<double>::quiet_NaN();
  return true;
}

// Without the line the cells are low byte first, as IDRISI writes them.
bool ReadBigEndian(const THeader& header) {
  const std::string* value = header.Fields().Find(TRdcLabel::ByteOrder);
  if (value == nullptr) return false;
  const std::string word = LowerCase(FirstToken(*value));
  if (word.starts_with("big")) return true;
  if (word.starts_with("little")) return false;
  header.Unreadable(TRdcLabel::ByteOrder, *value);
}

// A defined flag whose value cannot be read blanks nothing; the warning
// says so, as the cells it meant come out as values. Without a definition
// line the flag counts only when `definitionNeeded` is false.
std::optional<double> ReadFlag(const THeader& header, bool definitionNeeded) {
  const std::string* definition = header.Fields().Find(TRdcLabel::FlagDefinition);
  if (definition == nullptr ? definitionNeeded : LowerCase(*definition) == "none") {
    return std::nullopt;
  }
  const std::string* value = header.Fields().Find(TRdcLabel::FlagValue);
  double flag = 0;
  if (value != nullptr && ConvertFlag(*value, flag)) return flag;
  const std::string problem = value == nullptr
                                  ? header.MissingText(TRdcLabel::FlagValue)
                                  : header.UnreadableText(TRdcLabel::FlagValue, *value);
  ShowMessageBox({"Warning", problem + "; no cells are blank.", TBoxIcon::Warning});
  return std::nullopt;
}

}  // namespace

void ReadRdcFile(TConversionJob& job) {
  const std::string path = FindFileAnyCase(job.InputBase, HeaderExtension(ilRdcRst), job.NameCase);
  TConversionJob read = job;
  read.HeaderText = ReadHeaderText(path, job.InputBase, job.ImageName);
  const THeader header(TRdcFields::Read(read.HeaderText), path);

  read.DataType = ReadTypeWord(header, TRdcLabel::DataType, kDataTypes);
  const TFileType fileType = ReadTypeWord(header, TRdcLabel::FileType, kFileTypes);
  // IDRISI packs only byte and integer images.
  if (fileType.packed && read.DataType == dtReal) throw EConvertError(kPackedRealRefused);
  read.IsAscii = fileType.ascii;
  read.IsPacked = fileType.packed;
  read.Columns = ReadInteger(header, TRdcLabel::Columns);
  read.Rows = ReadInteger(header, TRdcLabel::Rows);
  read.XMin = ReadReal(header, TRdcLabel::MinX);
  read.XMax = ReadReal(header, TRdcLabel::MaxX);
  read.YMin = ReadReal(header, TRdcLabel::MinY);
  read.YMax = ReadReal(header, TRdcLabel::MaxY);
  read.ValueMin = ReadReal(header, TRdcLabel::MinValue);
  read.ValueMax = ReadReal(header, TRdcLabel::MaxValue);
  read.BlankValue = ReadFlag(header, true);
  read.BigEndian = ReadBigEndian(header);
  job = std::move(read);
}

std::optional<double> ReadDocFlag(const TConversionJob& job) {
  const THeader header(TRdcFields::Read(job.HeaderText), DocFilePath(job));
  return ReadFlag(header, false);
}

}  // namespace corvamap
