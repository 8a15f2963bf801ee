#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corvamap::testing {

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `program` in `folder` with stdout and stderr to `out` and `err`
// there; its exit status, or -1 when a signal ended it.
inline int RunProgramIn(const std::string& program, const std::string& folder,
                        const std::vector<std::string>& arguments, const std::string& prefix = "") {
  std::string command = "cd " + ShellQuoted(folder) + " && " + prefix + " " + ShellQuoted(program);
  for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
  command += " >.out 2>.err </dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs corvamap-cli, as RunProgramIn.
inline int RunCliIn(const std::string& folder, const std::vector<std::string>& arguments,
                    const std::string& prefix = "") {
  return RunProgramIn(CORVAMAP_CLI, folder, arguments, prefix);
}

}  // namespace corvamap::testing
