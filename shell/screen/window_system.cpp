/*
 * Decides from environment variables whether a display is at hand and, without one, tries the
 * command line as a batch conversion before it explains that a display is needed.
 */
#include "shell/screen/window_system.h"

#include <cstdio>
#include <cstdlib>

#include "crs/grid_system.h"
#include "engine/base/exit_status.h"
#include "engine/base/report_errors.h"
#include "engine/front/batch_dispatch.h"

namespace corvamap {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as unset.
  return value != nullptr && *value != '\0';
}

}  // namespace

bool HasWindowSystem() {
  // A chosen platform plugin (offscreen, vnc, ...) may need no display.
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

int RunWithoutWindowSystem(const std::vector<std::string>& arguments) {
  bool batch = false;
  TConversionJob job;
  const auto run = [&] {
    batch = RunBatchDispatch(job, arguments, TImageSteps{AttachSystemNamedByHeader});
  };
  // Looked at before `batch`: a run that throws leaves `batch` false and would otherwise pass for
  // an interactive start.
  if (!RunReportingErrors(run)) return kExitFailed;
  if (batch) return kExitSuccess;
  return ReportNoWindowSystem();
}

int ReportNoWindowSystem() {
  std::fputs(
      "corvamap: the window needs a display (DISPLAY or WAYLAND_DISPLAY is not set).\n"
      "To convert without one: corvamap IMAGE [MIN MAX] or corvamap-cli IMAGE [MIN MAX]\n",
      stderr);
  return kExitNoDisplay;
}

}  // namespace corvamap
