#pragma once

#include <proj.h>

#include <memory>

namespace corvamap {

struct TProjContextDeleter {
  void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TPjDeleter {
  void operator()(PJ* object) const { proj_destroy(object); }
};

// A PROJ context is not shared between threads: each resolution makes its own.
using TProjContext = std::unique_ptr<PJ_CONTEXT, TProjContextDeleter>;
using TPj = std::unique_ptr<PJ, TPjDeleter>;

// A context that logs nothing: what went wrong is reported by the caller.
TProjContext NewProjContext();

}  // namespace corvamap
