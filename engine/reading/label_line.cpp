/*
 * Splits a line at its first separator into a folded label for comparing and a trimmed value that
 * still points into the caller's line.
 */
#include "engine/reading/label_line.h"

#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

bool IsFoldedAway(char c) {
  return kBlanks.find(c) != std::string_view::npos || c == '.' || c == '\'' || c == '`';
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string FoldedLabel(std::string_view label) {
  std::string folded = LowerCase(label);
  std::erase_if(folded, IsFoldedAway);
  return folded;
}

std::optional<TLabelLine> ReadLabelLine(std::string_view line) {
  // Only the first separator counts, so "Ref. System : a=b" gives the label "refsystem" and the
  // value "a=b".
  const std::size_t separator = line.find_first_of(":=");
  if (separator == std::string_view::npos) return std::nullopt;
  return TLabelLine{FoldedLabel(line.substr(0, separator)), Trimmed(line.substr(separator + 1))};
}

}  // namespace corvamap
