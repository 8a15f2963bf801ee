#include "cli/program_arguments.h"

namespace corvamap {

// The shell has expanded wildcards, and the bytes are the names' own.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace corvamap
