/*
 * Compares names and spells extensions by the letters A to Z alone, whatever the locale.
 * NameCaseOf classifies how a path is spelled and SpelledIn applies that class to another
 * extension: "DEM.DOC" gives ncUpper, which turns ".img" into ".IMG".
 */
#include "engine/base/name_case.h"

#include <algorithm>
#include <iterator>

#include "engine/base/path_rules.h"

namespace corvamap {

namespace {

char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// Only a letter has two different forms; digits, dots and bytes above 127 stay the same in both.
bool IsLetter(char c) {
  return LowerLetter(c) != UpperLetter(c);
}
bool IsLower(char c) {
  return c == LowerLetter(c);
}
bool IsUpper(char c) {
  return c == UpperLetter(c);
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerLetter(x) == LowerLetter(y);
         });
}

TNameCase NameCaseOf(const std::string& path) {
  const std::string base = CutExtension(path);
  const std::string name =
      path.size() > base.size() ? path.substr(base.size()) : FileNamePart(path);
  std::string letters;
  std::copy_if(name.begin(), name.end(), std::back_inserter(letters), IsLetter);
  // A name without letters ends here too, as all_of holds for an empty range, so letters[0] below
  // exists.
  if (std::all_of(letters.begin(), letters.end(), IsLower)) return ncLower;
  if (std::all_of(letters.begin(), letters.end(), IsUpper)) return ncUpper;
  if (IsUpper(letters[0]) && std::all_of(letters.begin() + 1, letters.end(), IsLower)) {
    return ncCapital;
  }
  return ncMixed;
}

std::string SpelledIn(const std::string& extension, TNameCase nameCase) {
  if (nameCase == ncMixed) return extension;
  std::string spelled = extension;
  bool first = true;
  for (char& c : spelled) {
    if (!IsLetter(c)) continue;
    const bool upper = nameCase == ncUpper || (nameCase == ncCapital && first);
    c = upper ? UpperLetter(c) : LowerLetter(c);
    // Cleared by the first letter, not the first character, so ncCapital turns ".doc" into ".Doc".
    first = false;
  }
  return spelled;
}

}  // namespace corvamap
