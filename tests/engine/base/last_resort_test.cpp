/*
 * Lets exceptions escape a program's work or a thread and checks the exit status and the line on
 * stderr. Both ways end the process, so EXPECT_EXIT runs each in a child process of its own.
 */
#include "engine/base/last_resort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <system_error>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/exit_status.h"

namespace corvamap {
namespace {

TEST(LastResort, AnEscapingExceptionOfAnyKindIsOneLineOnStderrAndExitStatusOne) {
  const struct {
    const char* name;
    std::function<void()> raise;
    // The ^ and $ tie the pattern to the whole output, so a second line or a missing newline fails
    // the case.
    const char* line;  // as a pattern
  } cases[] = {
      {"engine error", [] { throw EInOutError(104); }, "^I/O error 104\\.\n$"},
      {"memory", [] { throw std::bad_alloc(); }, "^Out of memory\\.\n$"},
      {"thread refused",
       [] {
         throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
       },
       "^Resource temporarily unavailable\\.\n$"},
      {"not an exception", [] { throw 7; }, "^Unexpected error\\.\n$"},
  };
  for (const auto& c : cases) {
    // Caught around a program's work.
    EXPECT_EXIT(
        {
          try {
            c.raise();
          } catch (...) {
            // The report function takes no argument, so it has to be called while the handler is
            // still active. _Exit then ends the child with the returned status, without running
            // destructors or exit handlers.
            std::_Exit(ReportUnhandledException());
          }
        },
        ::testing::ExitedWithCode(kExitFailed), c.line)
        << c.name;
    // Leaving a thread, where nothing can catch it.
    EXPECT_EXIT(
        {
          InstallLastResortReport();
          std::thread(c.raise).join();
        },
        ::testing::ExitedWithCode(kExitFailed), c.line)
        << c.name;
  }
}

}  // namespace
}  // namespace corvamap
