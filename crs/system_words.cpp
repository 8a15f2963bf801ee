/*
 * Cleans text for messages and tests trimmed, lower-cased names against the words that stand for
 * no system.
 */
#include "crs/system_words.h"

#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

std::string OneLine(std::string_view text) {
  std::string line(Trimmed(text));
  for (char& c : line) {
    // Each character is replaced singly, so an inner "\r\n" becomes two blanks.
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

bool NamesPlane(std::string_view refSystem) {
  const std::string name = LowerCase(Trimmed(refSystem));
  return name.empty() || name == "plane";
}

bool NamesNoSystem(std::string_view crsSpec) {
  const std::string spec = LowerCase(Trimmed(crsSpec));
  return spec == "none" || spec == "plane";
}

}  // namespace corvamap
