#include "engine/base/cancel.h"

#include <atomic>

namespace corvamap {

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void RequestCancel() {
  requested.store(true, std::memory_order_relaxed);
}

void ClearCancel() {
  requested.store(false, std::memory_order_relaxed);
}

bool CancelRequested() {
  return requested.load(std::memory_order_relaxed);
}

void CheckCancel() {
  if (CancelRequested()) throw ECancelled();
}

}  // namespace corvamap
