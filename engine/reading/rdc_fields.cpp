#include "engine/reading/rdc_fields.h"

#include <string_view>

#include "engine/reading/text_reading.h"

namespace corvamap {

namespace {

bool IsSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpaceOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

TRdcFields TRdcFields::Read(TTextFile& file) {
  TRdcFields fields;
  while (file.Peek() != TTextFile::kEnd) {
    const std::string line = ReadRestOfLine(file);
    SkipLine(file);
    const std::string_view text = line;
    const auto separator = text.find_first_of(":=");
    if (separator == std::string_view::npos) continue;
    const std::optional<TRdcLabel> label = LabelOf(text.substr(0, separator));
    if (label) fields.values_.try_emplace(*label, Trimmed(text.substr(separator + 1)));
  }
  return fields;
}

const std::string* TRdcFields::Find(TRdcLabel label) const {
  const auto found = values_.find(label);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace corvamap
