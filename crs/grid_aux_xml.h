#pragma once

#include <optional>
#include <string>

#include "engine/front/grid_geometry.h"

namespace corvamap {

// GDAL's geotransform element as GDAL writes it in a side file: the six
// numbers each as C's "%24.16e" (17 significant digits, which read back as
// the same double), separated by commas, with a point in every locale.
std::string GeoTransformElement(const TGeoTransform& transform);

// GDAL's side file of a grid: the system's (TCoordinateSystem::AuxXml, a
// PAMDataset) with the grid's geotransform as its last element when there
// is one. GDAL's Surfer readers take that geotransform before the limits of
// the grid's header.
std::string GridAuxXml(const std::string& systemAuxXml,
                       const std::optional<TGeoTransform>& transform);

}  // namespace corvamap
