#pragma once

#include <string>

namespace corvamap {

// The answers of the window program that need no window, each returning
// the exit status.

// The usage on stdout, and where the help page is; `argv` is main's. Needs
// no display.
int PrintWindowHelp(char** argv);

// "corvamap VERSION" on stdout.
int PrintWindowVersion();

// As GNU tools do: the problem and where to read more, on stderr.
int ReportWrongArguments(const std::string& problem);

}  // namespace corvamap
