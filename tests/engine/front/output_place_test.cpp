#include "engine/front/output_place.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

TEST(OutputPlaceTest, TheGridGoesIntoTheFolderUnderTheNameItWouldHaveBesideItsImage) {
  const struct {
    const char* folder;
    const char* gridBeside;
    const char* expected;
  } cases[] = {
      {"out", "maps/dem.grd", "out/dem.grd"},
      {"out/", "dem.grd", "out/dem.grd"},
      {"/", "maps/DEM.GRD", "/DEM.GRD"},
      {".", "/data/tile 1.grd", "./tile 1.grd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GridPathInFolder(c.folder, c.gridBeside), c.expected) << c.folder;
  }
}

}  // namespace
}  // namespace corvamap
