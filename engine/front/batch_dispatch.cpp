/*
 * Runs one image conversion from the argument list: one argument leaves the request's list of
 * range values empty, three put two texts in it.
 */
#include "engine/front/batch_dispatch.h"

#include <exception>
#include <utility>

namespace corvamap {

bool RunBatchDispatch(TConversionJob& job, const std::vector<std::string>& arguments,
                      const TImageSteps& steps) {
  if (arguments.size() != 1 && arguments.size() != 3) return false;
  const TImageRequest request{arguments[0], {arguments.begin() + 1, arguments.end()}, {}};
  TImageOutcome outcome = ConvertImage(request, TRunChoices{}, steps);
  // Moved out before the rethrow, which would skip it.
  job = std::move(outcome.Job);
  if (outcome.Error) std::rethrow_exception(outcome.Error);
  return true;
}

}  // namespace corvamap
