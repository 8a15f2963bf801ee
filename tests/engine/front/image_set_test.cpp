#include "engine/front/image_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/in_out_codes.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;

TEST(ImageSetTest, TheGridGoesIntoTheFolderUnderTheNameItWouldHaveBesideItsImage) {
  const struct {
    const char* folder;
    const char* gridBeside;
    const char* expected;
  } cases[] = {
      {"out", "maps/dem.grd", "out/dem.grd"},
      {"out/", "dem.grd", "out/dem.grd"},
      {"/", "maps/DEM.GRD", "/DEM.GRD"},
      {".", "/data/tile 1.grd", "./tile 1.grd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GridPathInFolder(c.folder, c.gridBeside), c.expected) << c.folder;
  }
}

// An image that fails leaves a pending I/O error behind, as a read cut
// short does: the next one must not see it.
TEST(ImageSetTest, AFailureEndsItsImageOnlyAndLeavesNothingToTheNext) {
  const TBoxRecorder boxes;
  std::vector<std::size_t> converted;
  const auto failures = ConvertEachImage(4, [&](std::size_t index) {
    if (index == 1) ShowError("a warning first");
    if (index == 1 || index == 3) {
      SetInOutResult(kFileNotOpen);
      throw EConvertError("image " + std::to_string(index) + " is broken");
    }
    CheckInOut();
    converted.push_back(index);
  });
  EXPECT_EQ(converted, (std::vector<std::size_t>{0, 2}));
  ASSERT_EQ(failures.size(), 2U);
  EXPECT_EQ(failures[0].index, 1U);
  EXPECT_EQ(failures[0].firstMessage, "a warning first");
  EXPECT_EQ(failures[1].index, 3U);
  EXPECT_EQ(failures[1].firstMessage, "image 3 is broken.");
  // Every box reached the hook installed before, and it is installed again.
  ShowError("after the set");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"a warning first", "image 1 is broken.",
                                                     "image 3 is broken.", "after the set"}));
  EXPECT_EQ(IOResult(), 0);
}

}  // namespace
}  // namespace corvamap
