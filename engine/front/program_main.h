#pragma once

namespace corvamap {

// The main of corvamap and corvamap-cli: installs the last resort and the
// removal of a named temporary grid on interrupts, then runs `run`; an
// exception that escapes it is the one-line report and exit status 1.
int RunProgram(int (*run)(int argc, char** argv), int argc, char** argv);

}  // namespace corvamap
