#pragma once

#include <utility>

namespace corvamap {

// A program-wide hook with a default: the programs and the tests install
// their own and put the one they replaced back (TDefer). Not guarded: a
// hook is replaced only by the thread that converts, while no other thread
// converts or shows a box.
template <typename Hook>
class TReplaceableHook {
 public:
  explicit TReplaceableHook(Hook fallback) : fallback_(fallback), current_(fallback) {}

  // Installs `hook` and returns the one it replaces; an empty hook restores
  // the default.
  Hook Set(Hook hook) {
    if (!hook) hook = fallback_;
    return std::exchange(current_, std::move(hook));
  }

  const Hook& Get() const { return current_; }

 private:
  Hook fallback_;
  Hook current_;
};

}  // namespace corvamap
