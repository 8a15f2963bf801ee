/*
 * Checks that GridPathInFolder drops the folder of the grid's path, keeps its file name and letter
 * case, and joins that to the chosen folder, adding a delimiter unless the folder ends in one.
 */
#include "engine/front/output_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/path_syntax.h"

namespace corvamap {
namespace {

TEST(OutputPlaceTest, TheGridGoesIntoTheFolderUnderTheNameItWouldHaveBesideItsImage) {
  const struct {
    const char* folder;
    const char* gridBeside;
    const char* expected;
  } cases[] = {
      {"out", "maps/dem.grd", "out|dem.grd"},
      {"out/", "dem.grd", "out/dem.grd"},
      {"/", "maps/DEM.GRD", "/DEM.GRD"},
      {".", "/data/tile 1.grd", ".|tile 1.grd"},
  };
  // "|": where the system's own delimiter ("/"; "\\" on Windows) is added.
  for (const auto& c : cases) {
    std::string expected = c.expected;
    // Stands for one character, so "out|dem.grd" becomes out/dem.grd where the joiner is a slash.
    std::replace(expected.begin(), expected.end(), '|', SystemPathSyntax().joiner);
    EXPECT_EQ(GridPathInFolder(c.folder, c.gridBeside), expected) << c.folder;
  }
}

}  // namespace
}  // namespace corvamap
