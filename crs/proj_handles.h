#pragma once

#include <proj.h>

#include <memory>

namespace corvamap {

struct TPjDeleter {
  void operator()(PJ* object) const { proj_destroy(object); }
};

// A PROJ object, destroyed with it; made on a context lent for the
// resolution (crs/proj_contexts.h), which it must not outlive.
using TPj = std::unique_ptr<PJ, TPjDeleter>;

}  // namespace corvamap
