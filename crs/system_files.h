#pragma once

#include <proj.h>

#include <string>
#include <string_view>

#include "crs/coordinate_system.h"

namespace corvamap {

// The name and the two sidecar texts of a PROJ coordinate system, every WKT
// written by PROJ. Throws std::runtime_error when PROJ can write no WKT.
TCoordinateSystem DescribeSystem(PJ_CONTEXT* context, const PJ* crs);

// `text` with & < > " ' written as XML entities.
std::string XmlEscaped(std::string_view text);

// "2,1" when the system's first axis points north or south (latitude or
// northing first, as EPSG orders most geographic systems), else "1,2": the
// grid's x is always the easting or longitude.
std::string DataAxisMapping(PJ_CONTEXT* context, const PJ* crs);

}  // namespace corvamap
