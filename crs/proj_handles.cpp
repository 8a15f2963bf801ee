/*
 * Makes a PROJ context that logs nothing, or throws std::bad_alloc.
 */
#include "crs/proj_handles.h"

#include <new>

namespace corvamap {

TProjContext NewProjContext() {
  TProjContext context(proj_context_create());
  if (!context) throw std::bad_alloc();
  proj_log_level(context.get(), PJ_LOG_NONE);
  return context;
}

}  // namespace corvamap
