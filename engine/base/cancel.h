#pragma once

#include <exception>

namespace corvamap {

// A conversion in hand can be asked to stop from another thread or from a
// signal handler. The engine checks the request between blocks of work and
// stops by raising ECancelled, which unwinds like any failure: no grid is
// left and an existing one stays as it was.
void RequestCancel();
// Forgets a request; called before a conversion starts.
void ClearCancel();
bool CancelRequested();

// Not an Exception: a cancelled conversion is no failure to report.
class ECancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "Conversion cancelled"; }
};

// Raises ECancelled when a cancel has been requested.
void CheckCancel();

}  // namespace corvamap
