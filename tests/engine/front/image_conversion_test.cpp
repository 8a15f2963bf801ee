/*
 * Converts small images through ConvertImage and checks the outcome it returns: whether it
 * converted, the error that stopped it, the boxes shown and the job. The fixture writes a header
 * and image pair into a temporary folder and records message boxes. A failure comes back inside
 * the outcome and not as an exception, so the tests read its report and then look on disk for a
 * grid that must not be there.
 */
#include "engine/front/image_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/front/output_place.h"
#include "engine/front/run_choices.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TDocFile;
using testing::TTempDir;
using testing::WriteFile;

namespace fs = std::filesystem;

class ImageConversionTest : public ::testing::Test {
 protected:
  // Returns the image's path, with the header written beside it under the same base name. The six
  // bytes fill the 3 x 2 byte image that TDocFile describes by default.
  std::string WriteImage(const std::string& base) {
    WriteFile(dir_ / (base + ".doc"), TDocFile{}.Text());
    WriteFile(dir_ / (base + ".img"), "\x0a\x14\x1e\x28\x32\x3c");
    return dir_ / (base + ".img");
  }
  TImageOutcome Convert(const std::string& image, const TRunChoices& run) {
    return ConvertImage({image, {}, {}}, run);
  }
  static std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TTempDir dir_;
  TBoxRecorder boxes_;
};

// The folder of -o is decided once: one removed, or replaced by a link to
// another folder, takes no later grid, and the images say why.
TEST_F(ImageConversionTest, AFolderGoneDuringTheRunFailsTheLaterImages) {
  const std::string image = WriteImage("dem");
  fs::create_directory(dir_ / "out");
  fs::create_directory(dir_ / "elsewhere");
  TRunChoices run;
  // The place is made while the folder exists, and the same run serves all three conversions
  // below, so the later ones are held to this first folder.
  run.Output = TOutputPlace::Folder(dir_ / "out");
  EXPECT_TRUE(Convert(image, run).Converted());
  EXPECT_TRUE(fs::exists(dir_ / "out/dem.grd"));

  fs::remove_all(dir_ / "out");
  const std::string gone = "Nothing converted: the folder " + (dir_ / "out") +
                           " is gone or was replaced since the run began.";
  const TImageOutcome removed = Convert(image, run);
  EXPECT_EQ(removed.ErrorReport(), gone);
  EXPECT_FALSE(fs::exists(dir_ / "out"));

  std::error_code refused;
  // With the error code, a system that refuses links skips the rest of the test instead of
  // throwing.
  fs::create_directory_symlink(dir_ / "elsewhere", dir_ / "out", refused);
  if (refused) GTEST_SKIP() << "no symbolic links here";
  // The path exists again here, so a check by name alone would let the grid through into the
  // link's target.
  EXPECT_EQ(Convert(image, run).ErrorReport(), gone);
  EXPECT_TRUE(FilesIn(dir_ / "elsewhere").empty());
  EXPECT_TRUE(boxes_.Texts().empty()) << "the error is returned, not shown";
}

TEST_F(ImageConversionTest, TheOutcomeHoldsTheBoxesShownAndTheErrorThatStopped) {
  const TImageOutcome outcome = Convert(dir_ / "nothere.img", TRunChoices{});
  EXPECT_FALSE(outcome.Converted());
  EXPECT_THROW(std::rethrow_exception(outcome.Error), EInOutError);
  EXPECT_EQ(outcome.Boxes, std::vector<std::string>{dir_ / "nothere not found"});
  EXPECT_EQ(boxes_.Texts(), outcome.Boxes) << "boxes still reach the installed hook";
  EXPECT_EQ(outcome.Job.InputBase, dir_ / "nothere");
}

// The choices that the header cannot satisfy stop the image before a file
// is made.
TEST_F(ImageConversionTest, ChoicesTheImageCannotTakeStopItBeforeTheGrid) {
  const std::string image = WriteImage("dem");
  // 300 is above the byte limit of 255. Contracting by 3 leaves 3 / 3 = 1 column but 2 / 3 = 0
  // rows, which is the 1 x 0 of the second report.
  const struct {
    const char* name;
    TRunChoices run;
    const char* report;
  } cases[] = {
      {"a blank a byte cannot hold",
       {.Blank = {true, 300.0}},
       "--blank: byte images hold whole numbers from 0 to 255."},
      {"a contraction that keeps no row",
       {.Contract = 3},
       "Contracted by 3, the 3 x 2 image leaves a grid of 1 x 0: a grid needs at least 1 "
       "column and row."},
  };
  for (const auto& c : cases) {
    const TImageOutcome outcome = Convert(image, c.run);
    EXPECT_EQ(outcome.ErrorReport(), c.report) << c.name;
    EXPECT_FALSE(fs::exists(dir_ / "dem.grd")) << c.name;
  }
  // The same contraction to 1 x 0 converts once the refusal is switched off, so it is a choice of
  // the run and not a limit of the conversion.
  TRunChoices emptyAllowed{.Contract = 3};
  emptyAllowed.RefuseEmptyContraction = false;
  EXPECT_TRUE(Convert(image, emptyAllowed).Converted());
}

}  // namespace
}  // namespace corvamap
