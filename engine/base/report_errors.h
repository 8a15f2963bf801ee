#pragma once

#include <functional>

namespace corvamap {

// Runs `action`. An error it raises (an engine error, or memory running
// out) ends it and is shown as the standard exception report; returns false
// then, true when it ran to its end. The window and the command line both
// report through this.
bool RunReportingErrors(const std::function<void()>& action);

}  // namespace corvamap
