#pragma once

#include <cerrno>

namespace corvamap {

// Calls `call` (a read or write of POSIX's kind) again while it fails with
// EINTR: a signal that interrupts it is not a failure of the file.
template <typename Call>
auto RetryInterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace corvamap
