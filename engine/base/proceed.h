#pragma once

#include <functional>

namespace corvamap {

// Asked now and then by long work on another thread how far it has come,
// from 0 to 1; false stops the work. The conversion's own cancel and
// progress are process-wide, so work that may run beside a conversion is
// stopped and told through one of these instead.
using TProceed = std::function<bool(double fraction)>;

}  // namespace corvamap
