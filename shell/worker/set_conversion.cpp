#include "shell/worker/set_conversion.h"

#include <cstddef>
#include <utility>

#include "crs/grid_system.h"
#include "engine/base/defer.h"
#include "engine/base/message_box.h"
#include "engine/base/path_rules.h"
#include "engine/base/progress.h"
#include "engine/front/image_set.h"
#include "engine/front/set_grids.h"
#include "shell/worker/conversion_runner.h"
#include "shell/worker/path_text.h"

namespace corvamap {

namespace {

// A longer list would not fit the box on a small screen.
constexpr std::size_t kImagesListed = 10;

QString ImageName(const QString& image) {
  return FromEnginePath(FileNamePart(ToEnginePath(image)));
}

// The images of `outcomes` that `chosen` picks, one line each with the
// text `textOf` gives, at most kImagesListed.
template <typename Chosen, typename TextOf>
std::string ListedImages(const QStringList& images, const std::vector<TImageOutcome>& outcomes,
                         Chosen chosen, TextOf textOf) {
  std::string lines;
  std::size_t listed = 0;
  for (std::size_t index = 0; index < outcomes.size(); ++index) {
    if (!chosen(outcomes[index])) continue;
    if (++listed > kImagesListed) continue;
    lines += "\n" + ImageName(images[static_cast<qsizetype>(index)]).toStdString() + ": " +
             textOf(outcomes[index]);
  }
  if (listed > kImagesListed) lines += "\nand " + std::to_string(listed - kImagesListed) + " more.";
  return lines;
}

bool Failed(const TImageOutcome& outcome) {
  return !outcome.Converted();
}

bool Warned(const TImageOutcome& outcome) {
  return outcome.Converted() && !outcome.Boxes.empty();
}

}  // namespace

std::vector<TImageOutcome> ConvertImageSet(QWidget* window, const QStringList& images,
                                           const TRunChoices& run) {
  const auto count = static_cast<std::size_t>(images.size());
  const auto step = [&images](std::size_t index) {
    return QStringLiteral("%1 of %2: %3")
        .arg(index + 1)
        .arg(images.size())
        .arg(ImageName(images[static_cast<qsizetype>(index)]));
  };
  std::vector<TImageOutcome> outcomes;
  RunConversion(window, step(0), [&](const ConvertingName& rename) {
    // On the worker: the boxes are kept for the report, and each image's
    // progress is its share of one bar.
    std::size_t index = 0;
    MessageBoxHook boxes = SetMessageBoxHook([](const TMessageBox&) {});
    ProgressHook progress = SetProgressHook([&](double fraction) {
      progress((static_cast<double>(index) + fraction) / static_cast<double>(count));
    });
    const TDefer restore([&] {
      SetProgressHook(std::move(progress));
      SetMessageBoxHook(std::move(boxes));
    });
    TSetGrids written;
    const TImageSteps steps{AttachSystemNamedByHeader, &written};
    outcomes = ConvertEachImage(count, [&](std::size_t current) {
      index = current;
      rename(step(current));
      // The images before are done, a failed one too: the bar follows the
      // counter, though a failed image reported no progress.
      progress(static_cast<double>(current) / static_cast<double>(count));
      return ConvertImage({ToEnginePath(images[static_cast<qsizetype>(current)]), {}, {}}, run,
                          steps);
    });
  });
  return outcomes;
}

std::string SetReport(const QStringList& images, const std::vector<TImageOutcome>& outcomes) {
  const std::size_t failures = FailureCount(outcomes);
  const std::string warned = ListedImages(
      images, outcomes, Warned, [](const TImageOutcome& one) { return one.Boxes.front(); });
  std::string report;
  if (failures > 0) {
    report = std::to_string(failures) + " of " + std::to_string(images.size()) + " images failed:" +
             ListedImages(images, outcomes, Failed,
                          [](const TImageOutcome& one) { return one.ErrorReport(); });
    if (!warned.empty()) report += "\nConverted with a warning:" + warned;
  } else if (!warned.empty()) {
    report =
        "All " + std::to_string(images.size()) + " images were converted, with a warning:" + warned;
  }
  return report;
}

}  // namespace corvamap
