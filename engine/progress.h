#pragma once

#include <functional>

namespace corvamap {

// Told how far a conversion has come, from 0 to 1, a few hundred times at
// most per conversion. None by default.
using ProgressHook = std::function<void(double fraction)>;

ProgressHook SetProgressHook(ProgressHook hook);
void ReportProgress(double fraction);

}  // namespace corvamap
