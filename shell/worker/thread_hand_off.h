#pragma once

#if defined(CORVAMAP_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace corvamap {

// Qt orders a blocking queued call's two threads with primitives of its own,
// which ThreadSanitizer does not see in a Qt built without it. These tell it
// of that order: what one thread did before handing `token` over happens
// before what the other does after taking it over.
inline void HandOver([[maybe_unused]] const void* token) {
#if defined(CORVAMAP_THREAD_SANITIZER)
  __tsan_release(const_cast<void*>(token));
#endif
}

inline void TakeOver([[maybe_unused]] const void* token) {
#if defined(CORVAMAP_THREAD_SANITIZER)
  __tsan_acquire(const_cast<void*>(token));
#endif
}

}  // namespace corvamap
