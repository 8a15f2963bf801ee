#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reading/end_of_text.h"

namespace corvamap {

// The "label : value" lines of IDRISI's text files: the raster
// documentation file (.rdc) and the reference system parameter file
// (.ref). A line's label is the text before its first colon, or equals
// sign, which some writers use; its value the text after it.

inline constexpr char kBlankChars[] = {' ', '\t', '\r', '\n', kCtrlZ};
// Spaces, tabs, line ends and a Ctrl-Z left at the end of the text.
inline constexpr std::string_view kBlanks(kBlankChars, std::size(kBlankChars));

std::string_view Trimmed(std::string_view text);

// The label as labels are compared. Writers differ in case, blanks, dots
// and the apostrophe ("filetype", "ref.System", "flag def`n"): those are
// folded away.
std::string FoldedLabel(std::string_view label);

struct TLabelLine {
  std::string label;       // folded
  std::string_view value;  // trimmed, a part of the line
};

// Nothing for a line with neither separator.
std::optional<TLabelLine> ReadLabelLine(std::string_view line);

}  // namespace corvamap
