// corvamap-cli: converts an IDRISI image into a Surfer ASCII grid.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/batch_dispatch.h"
#include "engine/exit_status.h"
#include "engine/locale_float.h"
#include "engine/message_box.h"
#include "engine/progress.h"
#include "engine/report_errors.h"
#include "engine/writing/interrupt_cleanup.h"
#include "progress_line.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvamap-cli IMAGE [MIN MAX]\n"
    "Converts the IDRISI image IMAGE (its .doc and .img files; any extension\n"
    "is dropped) into a Surfer ASCII grid named after it with the extension\n"
    ".grd, in the image's folder. MIN and MAX replace the value range of the\n"
    ".doc file in the grid header; they use the locale's decimal separator.\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 converted, 1 the conversion failed, 2 wrong arguments.\n";

int Convert(const std::vector<std::string>& arguments) {
  corvamap::TakeDecimalSeparatorFromEnvironment();
  corvamap::TProgressLine progress;
  corvamap::SetProgressHook([&](double fraction) { progress.Show(fraction); });
  corvamap::SetMessageBoxHook([&](const corvamap::MessageBox& box) {
    progress.Clear();
    std::fprintf(stderr, "%s\n", box.Text.c_str());
  });
  const bool converted =
      corvamap::RunReportingErrors([&] { corvamap::RunBatchDispatch(arguments); });
  return converted ? corvamap::kExitSuccess : corvamap::kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  corvamap::InstallInterruptCleanup();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "-h" || arguments[0] == "--help")) {
    std::fputs(kUsage, stdout);
    return corvamap::kExitSuccess;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::puts("corvamap-cli " CORVAMAP_VERSION);
    return corvamap::kExitSuccess;
  }
  if (arguments.size() != 1 && arguments.size() != 3) {
    std::fputs(kUsage, stderr);
    return corvamap::kExitUsage;
  }
  return Convert(arguments);
}
