#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/reading/text_file.h"

namespace corvamap {

// The "label : value" lines of a raster documentation file, looked up by
// label. A label is the text before a line's first colon and its value the
// text after it, both without surrounding blanks; labels are compared
// without case. Lines without a colon are ignored, and of lines with the
// same label the first counts.
class TRdcFields {
 public:
  // Reads every line to the end of text.
  static TRdcFields Read(TTextFile& file);

  // The value of a label, or null when no line has it.
  const std::string* Find(std::string_view label) const;

 private:
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace corvamap
