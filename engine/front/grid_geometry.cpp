/*
 * Computes where kept cells lie in the image's coordinates, for grid headers and for the
 * geotransform. GridGeometryOf derives the size of an image cell from the job's limits, and the
 * centres and the transform are built on that one result.
 */
#include "engine/front/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace corvamap {

double TGridGeometry::CentreX(std::int64_t column) const {
  // Contracted by 3, kept column 0 is the third image column, whose centre lies 3 - 0.5 = 2.5
  // cells from XMin.
  return XMin + (static_cast<double>(column + 1) * Contract - 0.5) * CellWidth;
}

double TGridGeometry::CentreY(std::int64_t row) const {
  return YMax - (static_cast<double>(row + 1) * Contract - 0.5) * CellHeight;
}

TGridGeometry GridGeometryOf(const TConversionJob& job) {
  return {job.Columns / job.Contract,
          job.Rows / job.Contract,
          static_cast<double>(job.Contract),
          job.XMin,
          job.YMax,
          (job.XMax - job.XMin) / job.Columns,
          (job.YMax - job.YMin) / job.Rows};
}

std::optional<TGeoTransform> GeoTransformOf(const TConversionJob& job) {
  // Tested before GridGeometryOf, which divides by all three. The second test catches a
  // contraction that leaves nothing, such as 4 columns by 5.
  if (job.Contract < 1 || job.Columns < 1 || job.Rows < 1) return std::nullopt;
  const TGridGeometry grid = GridGeometryOf(job);
  if (grid.Columns < 1 || grid.Rows < 1) return std::nullopt;
  // Kept cell 0's centre, XMin + (N - 1/2) cells, less half a pixel of N
  // cells: XMin + (N - 1) / 2 cells, XMin itself when nothing is contracted.
  const double half = (grid.Contract - 1) * 0.5;
  // With N = 3, XMin 0 and cells 1 wide, the edge is at 1 and the pixel 3 wide, so its centre is
  // 2.5, as CentreX(0) gives. The height is negative because rows run southwards from YMax.
  const TGeoTransform transform{grid.XMin + half * grid.CellWidth,
                                grid.Contract * grid.CellWidth,
                                0,
                                grid.YMax - half * grid.CellHeight,
                                0,
                                -(grid.Contract * grid.CellHeight)};
  const bool finite = std::all_of(transform.begin(), transform.end(),
                                  [](double value) { return std::isfinite(value); });
  if (!finite || transform[1] == 0 || transform[5] == 0) return std::nullopt;
  return transform;
}

}  // namespace corvamap
