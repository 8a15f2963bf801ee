#include "engine/front/image_set.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/in_out_codes.h"
#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/front/image_conversion.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;

// An image that fails leaves a pending I/O error behind, as a read cut
// short does: the next one must not see it. A failure is reported by the
// error that stopped it, not by a warning shown before.
TEST(ImageSetTest, AFailureEndsItsImageOnlyAndLeavesNothingToTheNext) {
  const TBoxRecorder boxes;
  std::vector<std::size_t> converted;
  const auto outcomes = ConvertEachImage(4, [&](std::size_t index) {
    TImageOutcome outcome;
    if (index == 1) ShowError("a warning first");
    if (index == 1 || index == 3) {
      SetInOutResult(kFileNotOpen);
      outcome.Error = std::make_exception_ptr(EConvertError("broken"));
      outcome.ErrorMessage = "image " + std::to_string(index) + " is broken";
      return outcome;
    }
    CheckInOut();
    converted.push_back(index);
    return outcome;
  });
  EXPECT_EQ(converted, (std::vector<std::size_t>{0, 2}));
  ASSERT_EQ(outcomes.size(), 4U);
  EXPECT_EQ(FailureCount(outcomes), 2U);
  EXPECT_EQ(outcomes[1].ErrorReport(), "image 1 is broken.");
  EXPECT_EQ(outcomes[3].ErrorReport(), "image 3 is broken.");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"a warning first", "image 1 is broken.",
                                                     "image 3 is broken."}));
  EXPECT_EQ(IOResult(), 0);
}

}  // namespace
}  // namespace corvamap
