#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/conversion_job.h"

namespace corvamap {

// Where a job's grid lies: its kept cells, every Contract-th of each row and
// column of the image (kept cell k, from 0, is image cell
// k * Contract + Contract - 1), each at the centre of a pixel of Contract x
// Contract image cells. The one place of that arithmetic, for the limits of
// a --cell-centers header and for the geotransform beside every grid, so
// that the two cannot disagree.
struct TGridGeometry {
  std::int64_t Columns;  // kept
  std::int64_t Rows;
  double Contract;
  double XMin;        // the image's outer west edge
  double YMax;        // and north edge
  double CellWidth;   // of one image cell: (XMax - XMin) / Columns
  double CellHeight;  // (YMax - YMin) / Rows

  // The centre of kept column `column` (0 the westmost) and of kept row
  // `row` (0 the northmost, as the image stores its rows).
  double CentreX(std::int64_t column) const;
  double CentreY(std::int64_t row) const;
};

// The job's geometry. Contract must be at least 1; an image without a column
// or row gives cells of infinite or no size.
TGridGeometry GridGeometryOf(const TConversionJob& job);

// GDAL's affine geotransform, in its order: the x of the outer west edge of
// the grid's first pixel, the pixel's width, 0, the y of its north edge, 0,
// minus the pixel's height. A pixel is Contract x Contract image cells
// centred on its kept cell; uncontracted, the image's own cells, from its
// corner (XMin, YMax).
using TGeoTransform = std::array<double, 6>;

// The geotransform of the job's grid; none when it places no pixel: no
// kept column or row, or limits that give no finite cell of some size.
std::optional<TGeoTransform> GeoTransformOf(const TConversionJob& job);

}  // namespace corvamap
