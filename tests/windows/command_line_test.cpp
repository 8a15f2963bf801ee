/*
 * Feeds whole wide command lines to ArgumentsOfCommandLine and compares the UTF-8 arguments that
 * come back, without the program's name.
 */
#include "cli/windows/command_line.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

struct TCommandLineCase {
  std::wstring CommandLine;
  std::vector<std::string> Arguments;
};

TEST(CommandLine, SplitsIntoUtf8Arguments) {
  // A bare program name gives an empty list, while a quoted empty argument is kept as "".
  // Backslashes stay as typed unless they precede a quote: a\"b becomes a"b. Wildcards are not
  // expanded here.
  const TCommandLineCase cases[] = {
      {L"corvamap-cli.exe", {}},
      {L"corvamap-cli.exe -o out dem", {"-o", "out", "dem"}},
      {L"\"C:\\Program Files\\corvamap-cli.exe\" \"my dem.rst\"", {"my dem.rst"}},
      {L"corvamap-cli.exe \u00E9t\u00E9.rst \u5730\u56FE",
       {"\xC3\xA9t\xC3\xA9.rst", "\xE5\x9C\xB0\xE5\x9B\xBE"}},
      {L"corvamap-cli.exe a\\\"b C:\\dir\\ \"\"", {"a\"b", "C:\\dir\\", ""}},
      {L"corvamap-cli.exe C:\\nowhere\\*.rst", {"C:\\nowhere\\*.rst"}},
  };
  for (const TCommandLineCase& example : cases) {
    EXPECT_EQ(ArgumentsOfCommandLine(example.CommandLine.c_str()), example.Arguments);
  }
}

}  // namespace
}  // namespace corvamap
