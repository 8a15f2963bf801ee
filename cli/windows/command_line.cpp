/*
 * Splits a command line into words, converts them to UTF-8 and puts the matching names in place of
 * each word with wildcards, in the words' order.
 */
#include "cli/windows/command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "cli/windows/wildcards.h"
#include "engine/base/windows/utf16.h"

namespace corvamap {

namespace {

std::vector<std::string> SplitCommandLine(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(commandLine, &count);
  if (words == nullptr) return {};
  std::vector<std::string> split;
  // Word 0 is the program's name.
  for (int i = 1; i < count; ++i) split.push_back(Utf8FromWide(words[i]));
  // The array and its strings are one block, freed by one call once the words are copied.
  LocalFree(words);
  return split;
}

}  // namespace

std::vector<std::string> ArgumentsOfCommandLine(const wchar_t* commandLine) {
  std::vector<std::string> arguments;
  for (const std::string& word : SplitCommandLine(commandLine)) {
    const std::vector<std::string> names = ExpandWildcards(word);
    arguments.insert(arguments.end(), names.begin(), names.end());
  }
  return arguments;
}

}  // namespace corvamap
