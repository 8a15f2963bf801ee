#pragma once

#include <proj.h>

#include <string>

#include "crs/proj_handles.h"

namespace corvamap {

// The ellipsoid a parameter file gives, in metres.
struct TEllipsoidAxes {
  double Major = 0.0;
  double Minor = 0.0;
};

// What EPSG knows of the datum a parameter file names (PROJ's name or
// alias for it, e.g. "ED50", "NAD27", "DHDN", or IDRISI's short name "RD").
struct TEpsgDatum {
  bool NameKnown = false;  // some EPSG datum has this name
  TPj Geographic;          // its geographic system, where its ellipsoid is the file's
};

// The file's shift to WGS 84 is not compared: its three parameters differ
// from EPSG's own transformations of the same datum by metres, and the
// named datum is what lets ESRI readers choose one.
TEpsgDatum EpsgDatumNamed(PJ_CONTEXT* context, const std::string& datum, TEllipsoidAxes axes);

}  // namespace corvamap
