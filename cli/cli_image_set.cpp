#include "cli/cli_image_set.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/cli_conversion.h"
#include "engine/base/errors.h"
#include "engine/base/exit_status.h"
#include "engine/base/message_box.h"
#include "engine/front/image_set.h"

namespace corvamap {

namespace {

void CheckOutputTakesASet(const TCliOptions& options) {
  if (!options.output) return;
  if (*options.output == "-") {
    throw TUsageError("--output: the grids of several images cannot go to standard output");
  }
  if (!IsExistingFolder(*options.output)) {
    throw TUsageError("--output: with several images, PATH must be an existing folder");
  }
}

void PrintLinesNamed(const std::string& image, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::fprintf(stderr, "%s: %s\n", image.c_str(), line.c_str());
  }
  std::fflush(stderr);
}

}  // namespace

int RunCliImageSet(const TCliOptions& options, TProgressLine& progress) {
  CheckOutputTakesASet(options);
  CheckOptionsBeforeImages(options);
  const std::vector<std::string>& images = options.arguments;
  const std::string count = std::to_string(images.size());
  std::string current;
  TSetGrids written;
  const MessageBoxHook replaced = SetMessageBoxHook([&](const TMessageBox& box) {
    progress.Clear();
    PrintLinesNamed(current, box.Text);
  });
  const auto failures = ConvertEachImage(images.size(), [&](std::size_t index) {
    current = images[index];
    progress.SetLabel("Converting " + std::to_string(index + 1) + " of " + count + "...");
    try {
      RunCliConversion(options, {current}, &written);
    } catch (const TUsageError& error) {
      // A --blank value this image's cells cannot hold fails this image only.
      throw EConvertError(error.what());
    }
  });
  SetMessageBoxHook(replaced);
  if (failures.empty()) return kExitSuccess;
  progress.Clear();
  std::fprintf(stderr, "corvamap-cli: %zu of %s images failed.\n", failures.size(), count.c_str());
  return kExitFailed;
}

}  // namespace corvamap
