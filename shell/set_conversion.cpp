/*
 * Converts a list of images in one worker run and words the report on those that failed.
 * ConvertImageSet puts hooks around the loop that silence the boxes and scale the progress, and
 * ConvertSetImage gives each image a job of its own. The loop and the progress hook share the
 * index of the image in hand.
 */
#include "shell/set_conversion.h"

#include <cstddef>
#include <utility>

#include "crs/grid_system.h"
#include "engine/base/message_box.h"
#include "engine/base/path_rules.h"
#include "engine/base/progress.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/set_grids.h"
#include "shell/conversion_runner.h"
#include "shell/path_text.h"

namespace corvamap {

namespace {

// A longer list would not fit the box on a small screen.
constexpr std::size_t kFailuresListed = 10;

// While it lives, the set's boxes are kept from the screen (their first
// message makes the report) and each image's progress is its share of one
// bar. Lives on the worker.
class TSetHooks {
 public:
  // `index` is held by reference, as the loop moves it on while the hook lives. At index 2 of 12
  // images, a fraction of 0.5 passes (2 + 0.5) / 12, about 0.21, to the hook that was set before.
  TSetHooks(const std::size_t& index, std::size_t count)
      : boxes_(SetMessageBoxHook([](const TMessageBox&) {})),
        progress_(SetProgressHook([this, &index, count](double fraction) {
          progress_((static_cast<double>(index) + fraction) / static_cast<double>(count));
        })) {}
  ~TSetHooks() {
    SetProgressHook(std::move(progress_));
    SetMessageBoxHook(std::move(boxes_));
  }
  // The installed progress hook holds this object's address, and a copy would put the earlier
  // hooks back a second time.
  TSetHooks(const TSetHooks&) = delete;
  TSetHooks& operator=(const TSetHooks&) = delete;

 private:
  MessageBoxHook boxes_;
  ProgressHook progress_;
};

void ConvertSetImage(const QString& image, const TSetChoices& choices, TSetGrids& written) {
  TConversionJob job;
  SetBatchPaths(job, ToEnginePath(image));
  if (!choices.Folder.empty()) job.OutputPath = GridPathInFolder(choices.Folder, job.OutputPath);
  ReadImageHeaderOrStop(job);
  // Set after the header is read, so that the set's choices stand whatever the read left in these
  // fields.
  job.Contract = choices.Contract;
  job.GridFormat = choices.GridFormat;
  // Checked before the grid is written, but added only after ConvertGrid returns: an image that
  // fails does not claim its path.
  written.CheckNotWritten(job.OutputPath);
  job.Companions = SystemCompanions(HeaderSystem(job), job.OutputPath);
  ConvertGrid(job);
  written.Add(job.OutputPath);
}

QString ImageName(const QString& image) {
  return FromEnginePath(FileNamePart(ToEnginePath(image)));
}

}  // namespace

std::vector<TImageFailure> ConvertImageSet(QWidget* window, const QStringList& images,
                                           const TSetChoices& choices) {
  const auto count = static_cast<std::size_t>(images.size());
  const auto step = [&images](std::size_t index) {
    // The name goes in last, since a later arg() would replace a "%1" that is part of a file name.
    return QStringLiteral("%1 of %2: %3")
        .arg(index + 1)
        .arg(images.size())
        .arg(ImageName(images[static_cast<qsizetype>(index)]));
  };
  std::vector<TImageFailure> failures;
  // `images` must not be empty: step(0) names the first one before the work starts.
  RunConversion(window, step(0), [&](const ConvertingName& rename) {
    // Declared before the hooks, which refer to it, and so destroyed after them.
    std::size_t index = 0;
    const TSetHooks hooks(index, count);
    TSetGrids written;
    failures = ConvertEachImage(count, [&](std::size_t current) {
      index = current;
      rename(step(current));
      ConvertSetImage(images[static_cast<qsizetype>(current)], choices, written);
    });
  });
  return failures;
}

std::string SetFailureReport(const QStringList& images,
                             const std::vector<TImageFailure>& failures) {
  std::string report =
      std::to_string(failures.size()) + " of " + std::to_string(images.size()) + " images failed:";
  // With 13 failures, ten are listed and the last line reads "and 3 more."
  for (std::size_t shown = 0; shown < failures.size() && shown < kFailuresListed; ++shown) {
    const TImageFailure& failure = failures[shown];
    report += "\n" + ImageName(images[static_cast<qsizetype>(failure.index)]).toStdString() + ": " +
              failure.firstMessage;
  }
  if (failures.size() > kFailuresListed) {
    report += "\nand " + std::to_string(failures.size() - kFailuresListed) + " more.";
  }
  return report;
}

}  // namespace corvamap
