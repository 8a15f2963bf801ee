// corvamap-cli: converts IDRISI images into Surfer grids.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_conversion.h"
#include "cli/cli_image_set.h"
#include "cli/operands.h"
#include "cli/options.h"
#include "cli/program_arguments.h"
#include "cli/program_systems.h"
#include "crs/grid_system.h"
#include "engine/base/binary_files.h"
#include "engine/base/exit_status.h"
#include "engine/base/file_failure.h"
#include "engine/base/message_box.h"
#include "engine/base/progress.h"
#include "engine/base/report_errors.h"
#include "engine/front/program_main.h"
#include "engine/numbers/locale_float.h"
#include "progress_line.h"

namespace {

// Apart from kUsage because UsageError prints this line alone, without the rest of the help.
constexpr const char* kUsageLine = "Usage: corvamap-cli [OPTION]... IMAGE [MIN MAX]\n";

// Continues kUsageLine: "or:" lines up under "Usage:", so PrintUsage must print the two in that
// order.
constexpr const char* kUsage =
    "  or:  corvamap-cli [OPTION]... IMAGE...\n"
    "Converts the IDRISI image IMAGE (its .doc and .img files, or .rdc and\n"
    ".rst in the newer layout; any extension is dropped) into a Surfer grid\n"
    "named after it with the extension .grd, in the image's folder. MIN and\n"
    "MAX replace the value range of the header in the grid header; they take\n"
    "a point or the locale's decimal separator, option values a point. The\n"
    "cells an .rdc header flags are blank. Options may stand anywhere before\n"
    "--; -5 and -.5 are values.\n"
    "\n"
    "Three arguments whose second or third reads as a number are IMAGE MIN\n"
    "MAX. Any other arguments are that many images, converted one after\n"
    "another, each on its own; a number among them is a usage error (name an\n"
    "image called 1 as ./1). Names of one image (dem.rdc dem.rst) convert it\n"
    "once; existing files without an image's extension are skipped. With\n"
    "several images each message line starts with the image's name, and -o\n"
    "must name an existing folder.\n"
    "\n";

constexpr const char* kExitStatuses =
    "\n"
    "Exit status: 0 converted (every image), 1 a conversion failed (also for a\n"
    "MIN or MAX that is not a number), 2 wrong options or arguments.\n";

void PrintUsage(std::FILE* stream) {
  std::fputs(kUsageLine, stream);
  std::fputs(kUsage, stream);
  std::fputs(corvamap::OptionHelp().c_str(), stream);
  std::fputs(kExitStatuses, stream);
}

// As GNU tools do: the problem, the usage line and where to read more.
int UsageError(const corvamap::TUsageError& error) {
  std::fprintf(stderr, "corvamap-cli: %s\n", error.what());
  std::fputs(kUsageLine, stderr);
  std::fputs("Try 'corvamap-cli --help' for more information.\n", stderr);
  return corvamap::kExitUsage;
}

// One operand is never a set, and neither is "dem 0 100". "a b c" is one: CheckOperands has
// already refused a number among several images.
bool IsImageSet(const std::vector<std::string>& operands) {
  return operands.size() > 1 && !corvamap::IsImageWithRange(operands);
}

// Installs the hooks, resolves the options and hands over to the set or the single conversion. A
// false from RunReportingErrors ends in kExitFailed; a TUsageError that reaches the catch below
// ends in kExitUsage.
int Convert(const corvamap::TCliOptions& options) {
  // Declared outside the try: both hooks refer to it, and the catch clears its line before the
  // usage error is printed.
  corvamap::TProgressLine progress;
  if (!options.quiet) corvamap::SetProgressHook([&](double fraction) { progress.Show(fraction); });
  // Serves option errors and the single image; RunCliImageSet puts its own hook in place of this
  // one while it converts. The progress line is cleared first, or the message would start in the
  // middle of it.
  corvamap::SetMessageBoxHook([&](const corvamap::TMessageBox& box) {
    if (options.quiet && box.Icon == corvamap::TBoxIcon::Warning) return;
    progress.Clear();
    std::fprintf(stderr, "%s\n", box.Text.c_str());
  });
  try {
    const bool imageSet = IsImageSet(options.arguments);
    corvamap::TCliRun run;
    // Resolved before any image is opened, so a wrong --crs stops the run with no grid written.
    if (!corvamap::RunReportingErrors([&] { run = corvamap::ResolveCliRun(options, imageSet); })) {
      return corvamap::kExitFailed;
    }
    if (imageSet) return corvamap::RunCliImageSet(run, options.arguments, progress);
    const bool converted =
        corvamap::RunReportingErrors([&] { corvamap::RunCliConversion(run, options.arguments); });
    return converted ? corvamap::kExitSuccess : corvamap::kExitFailed;
  } catch (const corvamap::TUsageError& error) {
    progress.Clear();
    return UsageError(error);
  }
}

int Run(int argc, char** argv) {
  corvamap::UseBinaryFiles();
  corvamap::ChooseProgramSystems();
  const std::vector<std::string> arguments = corvamap::ProgramArguments(argc, argv);
  // Must come before ParseOptions, which asks for the separator: where it is a comma, "-,5" is a
  // value; elsewhere it is an unknown option.
  corvamap::TakeDecimalSeparatorFromEnvironment();
  corvamap::SetWriteElsewhereHint("write the grid elsewhere with -o FOLDER");
  corvamap::TCliOptions options;
  try {
    options = corvamap::ParseOptions(arguments);
  } catch (const corvamap::TUsageError& error) {
    return UsageError(error);
  }
  // Help wins when --version is given too. Both answer on stdout and exit with success, without
  // looking at the operands.
  if (options.help) {
    PrintUsage(stdout);
    return corvamap::kExitSuccess;
  }
  if (options.version) {
    // The literals are joined by the compiler, so CORVAMAP_VERSION must be defined as a quoted
    // string.
    std::puts("corvamap-cli " CORVAMAP_VERSION);
    return corvamap::kExitSuccess;
  }
  return Convert(options);
}

}  // namespace

int main(int argc, char** argv) {
  return corvamap::RunProgram(Run, argc, argv);
}
