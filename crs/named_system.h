#pragma once

#include <proj.h>

#include <string>

#include "crs/proj_handles.h"

namespace corvamap {

// `crs` named `name` (a bound system's own system renamed, the binding
// kept), for systems that PROJ would call "unknown". Null when PROJ cannot.
TPj WithName(PJ_CONTEXT* context, const PJ* crs, const std::string& name);

}  // namespace corvamap
