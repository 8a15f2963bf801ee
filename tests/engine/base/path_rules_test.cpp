#include "engine/base/path_rules.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

TEST(PathRules, ExtensionIsTheTextFromTheLastDotAfterTheLastSlash) {
  const struct {
    const char* path;
    const char* cut;
    const char* grid;
    const char* name;
    const char* folder;
  } cases[] = {
      {"/maps/dem.doc", "/maps/dem", "/maps/dem.grd", "dem.doc", "/maps"},
      {"/maps/dem.fine.doc", "/maps/dem.fine", "/maps/dem.grd", "dem.fine.doc", "/maps"},
      {"/maps/dem", "/maps/dem", "/maps/dem.grd", "dem", "/maps"},
      {"/my.maps/dem", "/my.maps/dem", "/my.maps/dem.grd", "dem", "/my.maps"},
      {"dem.img", "dem", "dem.grd", "dem.img", "."},
      {"maps/.hidden", "maps/", "maps/.grd", ".hidden", "maps"},
      {"dem.", "dem", "dem.grd", "dem.", "."},
      {"/dem.img", "/dem", "/dem.grd", "dem.img", "/"},
      {"", "", ".grd", "", "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutExtension(c.path), c.cut) << c.path;
    EXPECT_EQ(ReplaceExtension(CutExtension(c.path), ".grd"), c.grid) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
  }
}

}  // namespace
}  // namespace corvamap
