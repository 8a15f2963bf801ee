/*
 * Expands the wildcards in the last name of a path. ExpandWildcards cuts the operand into folder
 * and pattern, NamesIn lists the folder, Listed chooses the names, and the folder is put back in
 * front of them.
 */
#include "cli/windows/wildcards.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "engine/base/windows/utf16.h"
#include "engine/base/windows/wide_path.h"

namespace corvamap {

namespace {

// The folder part keeps its separator or "C:", so a name or "*" can be appended to it directly.
std::size_t NameStart(const std::string& operand) {
  const std::size_t separator = operand.find_last_of("/\\");
  if (separator != std::string::npos) return separator + 1;
  const bool driveOnly = operand.size() >= 2 && operand[1] == ':';  // C:*.rst
  return driveOnly ? 2 : 0;
}

std::wstring UpperCase(const std::wstring& text) {
  // LCMapStringEx fails for a length of 0.
  if (text.empty()) return text;
  const int size = static_cast<int>(text.size());
  // The first call only measures; the second fills the string of that length.
  const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), size,
                                   nullptr, 0, nullptr, nullptr, 0);
  std::wstring upper(static_cast<std::size_t>(length), L'\0');
  LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), size, upper.data(), length,
                nullptr, nullptr, 0);
  return upper;
}

// `?` stands for a character, which may be a surrogate pair.
std::size_t CharacterLength(std::wstring_view text, std::size_t at) {
  const bool pair =
      at + 1 < text.size() && IS_HIGH_SURROGATE(text[at]) && IS_LOW_SURROGATE(text[at + 1]);
  return pair ? 2 : 1;
}

// Backtracks to the last `*` only: enough for patterns without brackets.
bool Matches(std::wstring_view pattern, std::wstring_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t afterStar = std::wstring_view::npos;
  std::size_t starTakes = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == L'*') {
      // Lets the star take nothing at first. For *.RST and A.B.RST it takes "A", then, as B is not
      // R, "A." and "A.B", after which .RST fits to the end.
      afterStar = ++p;
      starTakes = n;
    } else if (p < pattern.size() && pattern[p] == L'?') {
      n += CharacterLength(name, n);
      ++p;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++n;
      ++p;
    } else if (afterStar != std::wstring_view::npos) {
      starTakes += CharacterLength(name, starTakes);
      n = starTakes;
      p = afterStar;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

// Names that start with a dot need a pattern that does, as in a shell. Both sides are put in upper
// case, so *.rst finds DEM.RST.
bool Listed(const std::wstring& pattern, const std::wstring& name) {
  if (name == L"." || name == L"..") return false;
  if (name.starts_with(L'.') && !pattern.starts_with(L'.')) return false;
  return Matches(UpperCase(pattern), UpperCase(name));
}

// Every name of the folder, matched here: FindFirstFileW's own patterns
// also match 8.3 short names (*.rst finds x.rstx).
std::vector<std::wstring> NamesIn(const std::string& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(WidePath(folder + "*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::vector<std::wstring> names;
  // The search has already delivered its first entry, so it is stored before the next is asked
  // for.
  do names.emplace_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

}  // namespace

std::vector<std::string> ExpandWildcards(const std::string& operand) {
  const std::size_t nameStart = NameStart(operand);
  // Wildcards in the folder part are not expanded; such a word comes back as it is.
  if (operand.find_first_of("*?", nameStart) == std::string::npos) return {operand};
  const std::string folder = operand.substr(0, nameStart);
  const std::wstring pattern = WideFromUtf8(operand.substr(nameStart));
  std::vector<std::string> matched;
  for (const std::wstring& name : NamesIn(folder)) {
    if (Listed(pattern, name)) matched.push_back(folder + Utf8FromWide(name));
  }
  // A pattern without a match stays as typed, as in bash, so the word is not silently lost.
  if (matched.empty()) return {operand};
  // Byte order of UTF-8, as bash sorts in the C locale.
  std::sort(matched.begin(), matched.end());
  return matched;
}

}  // namespace corvamap
