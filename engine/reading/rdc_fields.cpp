#include "engine/reading/rdc_fields.h"

#include "engine/reading/lower_case.h"
#include "engine/reading/text_reading.h"

namespace corvamap {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

TRdcFields TRdcFields::Read(TTextFile& file) {
  TRdcFields fields;
  while (file.Peek() != TTextFile::kEnd) {
    const std::string line = ReadRestOfLine(file);
    SkipLine(file);
    const std::string_view text = line;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) continue;
    fields.values_.try_emplace(LowerCase(Trimmed(text.substr(0, colon))),
                               Trimmed(text.substr(colon + 1)));
  }
  return fields;
}

const std::string* TRdcFields::Find(std::string_view label) const {
  const auto found = values_.find(LowerCase(label));
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace corvamap
