#pragma once

#include <proj.h>

#include <string>

#include "crs/coordinate_system.h"

namespace corvamap {

// The name and the two sidecar texts of a PROJ coordinate system, every WKT
// written by PROJ. Throws std::runtime_error when PROJ can write no WKT.
TCoordinateSystem DescribeSystem(PJ_CONTEXT* context, const PJ* crs);

// The EPSG system that `crs` equals (EpsgEquivalent), else `crs`, described.
TCrsResolution DescribedAsEpsg(PJ_CONTEXT* context, const PJ* crs);

}  // namespace corvamap
