/*
 * Installs both handlers before `run` starts, so that they already cover its first actions.
 */
#include "engine/front/program_main.h"

#include "engine/base/interrupt_cleanup.h"
#include "engine/base/last_resort.h"

namespace corvamap {

int RunProgram(int (*run)(int argc, char** argv), int argc, char** argv) {
  InstallLastResortReport();
  InstallInterruptCleanup();
  try {
    return run(argc, argv);
  } catch (...) {
    return ReportUnhandledException();
  }
}

}  // namespace corvamap
