#include "crs/system_words.h"

#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string OneLine(std::string_view text) {
  std::string line(Trimmed(text));
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

bool NamesPlane(std::string_view refSystem) {
  const std::string name = LowerCase(Trimmed(refSystem));
  return name.empty() || name == "plane";
}

bool NamesNoSystem(std::string_view crsSpec) {
  return LowerCase(Trimmed(crsSpec)) == "none";
}

}  // namespace corvamap
