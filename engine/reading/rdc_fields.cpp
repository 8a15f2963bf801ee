/*
 * Gathers the header lines with a known label into a map, so that callers find values by label,
 * whatever the order of the lines.
 */
#include "engine/reading/rdc_fields.h"

#include "engine/reading/label_line.h"
#include "engine/reading/text_reading.h"

namespace corvamap {

TRdcFields TRdcFields::Read(TTextFile& file) {
  TRdcFields fields;
  while (file.Peek() != TTextFile::kEnd) {
    const std::string line = ReadRestOfLine(file);
    // ReadRestOfLine stops in front of the line end; without this step the loop would read the
    // same empty rest forever.
    SkipLine(file);
    const std::optional<TLabelLine> labelled = ReadLabelLine(line);
    if (!labelled) continue;
    const std::optional<TRdcLabel> label = LabelOf(labelled->label);
    if (label) fields.values_.try_emplace(*label, labelled->value);
  }
  return fields;
}

TRdcFields TRdcFields::Read(std::string_view text) {
  TTextFile file;
  file.OpenText(text);
  return Read(file);
}

const std::string* TRdcFields::Find(TRdcLabel label) const {
  const auto found = values_.find(label);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace corvamap
