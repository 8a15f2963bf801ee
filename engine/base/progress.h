#pragma once

#include <functional>

namespace corvamap {

// Told how far a conversion has come, from 0 to 1, a few hundred times at
// most per conversion. None by default.
using ProgressHook = std::function<void(double fraction)>;

ProgressHook SetProgressHook(ProgressHook hook);
void ReportProgress(double fraction);

// The share of the progress taken by reading an ASCII image's cells, which
// comes before its grid body is written.
inline constexpr double kAsciiReadShare = 0.5;

}  // namespace corvamap
