/*
 * Derives the grid's limits from the image's edges, moving them inward to cell centres on request.
 */
#include "engine/grid_limits.h"

namespace corvamap {

TGridHeader GridHeaderOf(const TConversionJob& job) {
  TGridHeader header{job.Columns / job.Contract,
                     job.Rows / job.Contract,
                     job.XMin,
                     job.XMax,
                     job.YMin,
                     job.YMax,
                     job.ValueMin,
                     job.ValueMax};
  if (!job.CellCenters) return header;
  const double dx = (job.XMax - job.XMin) / job.Columns;
  const double dy = (job.YMax - job.YMin) / job.Rows;
  const double n = job.Contract;
  const auto nx = static_cast<double>(header.columns);
  const auto ny = static_cast<double>(header.rows);
  // With XMin 0, XMax 100, 10 columns and a Contract of 3, dx is 10 and columns 3 and 9 are the
  // outer kept ones, giving 25 and 85.
  header.xLow = job.XMin + (n - 0.5) * dx;
  header.xHigh = job.XMin + (nx * n - 0.5) * dx;
  header.yLow = job.YMax - (ny * n - 0.5) * dy;
  header.yHigh = job.YMax - (n - 0.5) * dy;
  return header;
}

}  // namespace corvamap
