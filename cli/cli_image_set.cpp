/*
 * Converts several images in one run and names the image in each message. ImagesOfSet picks the
 * images out of the operands, then ConvertEachImage calls ConvertCliImage for one index after
 * another. The calls share current, which the message hook reads, and written, which holds the
 * grids of the run.
 */
#include "cli/cli_image_set.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/set_operands.h"
#include "engine/base/defer.h"
#include "engine/base/exit_status.h"
#include "engine/base/message_box.h"
#include "engine/front/image_set.h"

namespace corvamap {

namespace {

constexpr const char* kImageExtensions = ".doc, .img, .rdc or .rst";

// A box text of two lines gives two lines on stderr, both with the image's name in front; an empty
// text prints nothing.
void PrintLinesNamed(const std::string& image, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::fprintf(stderr, "%s: %s\n", image.c_str(), line.c_str());
  }
  std::fflush(stderr);
}

}  // namespace

int RunCliImageSet(const TCliRun& run, const std::vector<std::string>& operands,
                   TProgressLine& progress) {
  const TSetImages set = ImagesOfSet(operands);
  if (set.Images.empty()) {
    std::fprintf(stderr, "corvamap-cli: none of the %zu files named is %s\n", operands.size(),
                 kImageExtensions);
    return kExitFailed;
  }
  if (set.Skipped > 0 && !run.Quiet) {
    std::fprintf(stderr, "corvamap-cli: %zu %s skipped: not %s\n", set.Skipped,
                 set.Skipped == 1 ? "file" : "files", kImageExtensions);
  }
  const std::vector<std::string>& images = set.Images;
  const std::string count = std::to_string(images.size());
  std::string current;
  TSetGrids written;
  MessageBoxHook replaced = SetMessageBoxHook([&](const TMessageBox& box) {
    if (run.Quiet && box.Icon == TBoxIcon::Warning) return;
    progress.Clear();
    PrintLinesNamed(current, box.Text);
  });
  // The hook refers to locals of this function, so the earlier one must be back before they go.
  const TDefer restore([&] { SetMessageBoxHook(std::move(replaced)); });
  const auto outcomes = ConvertEachImage(images.size(), [&](std::size_t index) {
    // Set before the conversion starts, since a message raised during it is printed under this
    // name.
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
