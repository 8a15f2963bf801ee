#pragma once

#include <proj.h>

#include "crs/proj_handles.h"

namespace corvamap {

// The EPSG system that `crs` equals (the axis order of a geographic system
// aside), or null when there is none. A system bound to WGS 84 by a zero
// shift is matched by the system it binds.
TPj EpsgEquivalent(PJ_CONTEXT* context, const PJ* crs);

}  // namespace corvamap
