#include "cli/program_arguments.h"

#include <windows.h>

#include "cli/windows/command_line.h"

namespace corvamap {

// argv is in the ANSI code page, which cannot name every file: the UTF-16
// command line can.
std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
  return ArgumentsOfCommandLine(GetCommandLineW());
}

}  // namespace corvamap
