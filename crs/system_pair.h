#pragma once

#include <string>
#include <vector>

#include "crs/coordinate_system.h"
#include "engine/base/companion_file.h"

namespace corvamap {

// The two files of the grid at `gridPath` that carry its system: GDAL's
// side file, the grid's own, and the .prj of its base name, which a
// shapefile of that base may own too. The side file records the digest of
// the .prj written with it, so that a later run knows that .prj for the
// grid's; with no system (nullptr) both are removed where they are the
// grid's, and the .prj too for a system without one.
std::vector<TCompanionFile> SystemFilePair(const std::string& gridPath,
                                           const TCoordinateSystem* system);

}  // namespace corvamap
