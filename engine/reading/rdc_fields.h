#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reading/rdc_labels.h"
#include "engine/reading/text_file.h"

namespace corvamap {

// The "label : value" lines (ReadLabelLine) of a raster documentation file
// that hold a label we read. Other lines are ignored, and of lines with the
// same label the first counts.
class TRdcFields {
 public:
  // Reads every line to the end of text.
  static TRdcFields Read(TTextFile& file);
  static TRdcFields Read(std::string_view text);

  // The value of a label, or null when no line has it.
  const std::string* Find(TRdcLabel label) const;

 private:
  std::map<TRdcLabel, std::string> values_;
};

}  // namespace corvamap
