#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The arguments of a Windows command line (the program's name first, split
// by CommandLineToArgvW) as UTF-8, the program's name left out and
// wildcards expanded.
std::vector<std::string> ArgumentsOfCommandLine(const wchar_t* commandLine);

}  // namespace corvamap
