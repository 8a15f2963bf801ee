/*
 * Runs a set of images one after another and gathers their outcomes, reporting each failure before
 * the next image starts.
 */
#include "engine/front/image_set.h"

#include <algorithm>

#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"

namespace corvamap {

std::vector<TImageOutcome> ConvertEachImage(
    std::size_t count, const std::function<TImageOutcome(std::size_t index)>& convertOne) {
  std::vector<TImageOutcome> outcomes;
  outcomes.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    // An exception that leaves `convertOne`, such as a cancel, is not caught here: it ends the
    // whole set and no outcomes are returned.
    outcomes.push_back(convertOne(index));
    if (!outcomes.back().Converted()) {
      ShowExceptionReport(outcomes.back().ErrorMessage, outcomes.back().ErrorDetail);
    }
    IOResult();
  }
  return outcomes;
}

std::size_t FailureCount(const std::vector<TImageOutcome>& outcomes) {
  return static_cast<std::size_t>(std::count_if(
      outcomes.begin(), outcomes.end(), [](const TImageOutcome& one) { return !one.Converted(); }));
}

}  // namespace corvamap
