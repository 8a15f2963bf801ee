#include "cli/cli_image_set.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/base/defer.h"
#include "engine/base/exit_status.h"
#include "engine/base/message_box.h"
#include "engine/front/image_set.h"

namespace corvamap {

namespace {

void PrintLinesNamed(const std::string& image, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::fprintf(stderr, "%s: %s\n", image.c_str(), line.c_str());
  }
  std::fflush(stderr);
}

}  // namespace

int RunCliImageSet(const TCliRun& run, const std::vector<std::string>& images,
                   TProgressLine& progress) {
  const std::string count = std::to_string(images.size());
  std::string current;
  TSetGrids written;
  MessageBoxHook replaced = SetMessageBoxHook([&](const TMessageBox& box) {
    progress.Clear();
    PrintLinesNamed(current, box.Text);
  });
  const TDefer restore([&] { SetMessageBoxHook(std::move(replaced)); });
  const auto outcomes = ConvertEachImage(images.size(), [&](std::size_t index) {
    current = images[index];
    progress.SetLabel("Converting " + std::to_string(index + 1) + " of " + count + "...");
    return ConvertCliImage(run, {current}, &written);
  });
  const std::size_t failures = FailureCount(outcomes);
  if (failures == 0) return kExitSuccess;
  progress.Clear();
  std::fprintf(stderr, "corvamap-cli: %zu of %s images failed.\n", failures, count.c_str());
  return kExitFailed;
}

}  // namespace corvamap
