#pragma once

#include <utility>

namespace corvamap {

// Runs `action` when the scope ends, by return or by exception: puts back
// what the scope changed for a while (a hook, a setting) where the change
// is made, without a class for each.
//
//   const THook saved = SetHook(ours);
//   const TDefer restore([&] { SetHook(saved); });
//
// The action must not throw: it runs in a destructor.
template <typename Action>
class TDefer {
 public:
  explicit TDefer(Action action) : action_(std::move(action)) {}
  ~TDefer() { action_(); }

  TDefer(const TDefer&) = delete;
  TDefer& operator=(const TDefer&) = delete;

 private:
  Action action_;
};

}  // namespace corvamap
