#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The program's arguments as UTF-8, its own name left out. On Windows they
// are read from the UTF-16 command line, and `*` and `?` in an operand's last
// name are expanded as a POSIX shell would, since cmd does not.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace corvamap
