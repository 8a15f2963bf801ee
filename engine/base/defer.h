#pragma once

#include <utility>

namespace corvamap {

// Runs an action when the scope ends, however it ends: the one way to put
// back what a scope replaced (a hook, a setting), instead of a restore on
// every exit path.
template <typename Action>
class TDefer {
 public:
  explicit TDefer(Action action) : action_(std::move(action)) {}
  ~TDefer() { action_(); }
  TDefer(const TDefer&) = delete;
  TDefer& operator=(const TDefer&) = delete;
  TDefer(TDefer&&) = delete;
  TDefer& operator=(TDefer&&) = delete;

 private:
  Action action_;
};

}  // namespace corvamap
