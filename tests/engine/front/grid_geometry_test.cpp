/*
 * Checks that the geo transform of a conversion job puts the kept cells of a contracted image
 * where the grid geometry puts their centres. Job builds one small georeferenced image, and the
 * tests vary its contraction and bounds. The transform lists the left edge, pixel width, 0, top
 * edge, 0 and a negative pixel height, because rows run downwards. It comes back empty when the
 * job gives its pixels no place.
 */
#include "engine/front/grid_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/conversion_job.h"

namespace corvamap {
namespace {

// A 9 x 7 image of 20 x 25 m cells, its corner at (450000, 4500175).
TConversionJob Job(std::int32_t contract) {
  TConversionJob job;
  job.Columns = 9;
  job.Rows = 7;
  job.Contract = contract;
  job.XMin = 450000;
  job.XMax = 450180;
  job.YMin = 4500000;
  job.YMax = 4500175;
  return job;
}

TEST(GeoTransform, IsTheImagesCornerAndCellUncontracted) {
  const auto transform = GeoTransformOf(Job(1));
  ASSERT_TRUE(transform);
  EXPECT_EQ(*transform, (TGeoTransform{450000, 20, 0, 4500175, 0, -25}));
}

// Kept cell k is image cell 3k + 2; its pixel of 3 x 3 cells starts one
// cell in from the image's edge.
TEST(GeoTransform, ContractedPixelsAreCentredOnTheKeptCells) {
  const auto transform = GeoTransformOf(Job(3));
  ASSERT_TRUE(transform);
  // Kept cell 0 has its centre 2.5 cells in, at 450050, which is also 450020 + 60 / 2. Downwards,
  // 4500175 - 2.5 * 25 and 4500150 - 75 / 2 both give 4500112.5.
  EXPECT_EQ(*transform, (TGeoTransform{450020, 60, 0, 4500150, 0, -75}));
}

// The centres a --cell-centers header gives are those of the pixels.
TEST(GeoTransform, AgreesWithTheCentresOfTheKeptCells) {
  // The factors cover odd and even ones, and 7 leaves a single cell of the 9 x 7 image.
  for (std::int32_t contract : {1, 2, 3, 4, 7}) {
    TConversionJob job = Job(contract);
    job.XMin = 123456.7891;
    job.XMax = 123987.1234567;
    job.YMin = -3.3333;
    job.YMax = 77.7777777;
    const TGridGeometry grid = GridGeometryOf(job);
    const auto transform = GeoTransformOf(job);
    ASSERT_TRUE(transform) << contract;
    for (std::int64_t column = 0; column < grid.Columns; ++column) {
      EXPECT_NEAR(grid.CentreX(column),
                  (*transform)[0] + (static_cast<double>(column) + 0.5) * (*transform)[1], 1e-9)
          << contract << " " << column;
    }
    for (std::int64_t row = 0; row < grid.Rows; ++row) {
      EXPECT_NEAR(grid.CentreY(row),
                  (*transform)[3] + (static_cast<double>(row) + 0.5) * (*transform)[5], 1e-9)
          << contract << " " << row;
    }
  }
}

TEST(GeoTransform, NoneForAGridThatPlacesNoPixel) {
  TConversionJob empty = Job(1);
  empty.Columns = 0;
  EXPECT_FALSE(GeoTransformOf(empty));
  // 9 / 10 and 7 / 10 both come to 0 in whole cells.
  EXPECT_FALSE(GeoTransformOf(Job(10))) << "a contraction that keeps no column";
  EXPECT_FALSE(GeoTransformOf(Job(0))) << "no contraction factor";
  TConversionJob flat = Job(1);
  // With no height between the edges, a pixel would be 0 high.
  flat.YMin = flat.YMax;
  EXPECT_FALSE(GeoTransformOf(flat));
  TConversionJob unbounded = Job(1);
  unbounded.XMax = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(GeoTransformOf(unbounded));
  TConversionJob notANumber = Job(1);
  notANumber.XMin = std::nan("");
  EXPECT_FALSE(GeoTransformOf(notANumber));
}

}  // namespace
}  // namespace corvamap
