/*
 * Answers for the standard streams, and ignores SIGPIPE so that a write to a closed pipe fails
 * with EPIPE.
 */
#include "engine/base/standard_streams.h"

#include <unistd.h>

#include <csignal>

namespace corvamap {

int StandardOutputFile() {
  return STDOUT_FILENO;
}

bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

void KeepRunningWhenReaderLeaves() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace corvamap
