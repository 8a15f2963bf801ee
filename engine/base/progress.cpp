/*
 * Keeps one process-wide hook in a function's static, so it exists before its first use; without a
 * hook, reports go nowhere.
 */
#include "engine/base/progress.h"

#include <utility>

namespace corvamap {

namespace {

ProgressHook& CurrentHook() {
  static ProgressHook hook;
  return hook;
}

}  // namespace

ProgressHook SetProgressHook(ProgressHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

void ReportProgress(double fraction) {
  if (CurrentHook()) CurrentHook()(fraction);
}

}  // namespace corvamap
