#include "engine/base/last_resort.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "engine/base/errors.h"
#include "engine/base/exit_status.h"

namespace corvamap {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return EOutOfMemory().what();
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "Unexpected error";
  }
}

[[noreturn]] void ReportAndExit() {
  if (!std::current_exception()) std::abort();
  // Other threads may still run: no destructors of statics behind them.
  std::_Exit(ReportUnhandledException());
}

}  // namespace

int ReportUnhandledException() noexcept {
  try {
    const std::string line = ExceptionReportText(MessageOf(std::current_exception())) + "\n";
    std::fputs(line.c_str(), stderr);
  } catch (...) {
    std::fputs("Out of memory.\n", stderr);  // the only way building the line fails
  }
  std::fflush(stderr);
  return kExitFailed;
}

void InstallLastResortReport() {
  std::set_terminate(ReportAndExit);
}

}  // namespace corvamap
