#pragma once

#include <functional>

namespace corvamap {

// Runs `action`. An error it raises ends it and is shown as the standard
// exception report; returns false then, true when it ran to its end.
bool RunReportingErrors(const std::function<void()>& action);

}  // namespace corvamap
