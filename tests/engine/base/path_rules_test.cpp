/*
 * Checks how paths are split and joined purely as text, with no files involved. The functions take
 * a TPathSyntax, so the rules for Windows and for POSIX can both be tested on either platform.
 */
#include "engine/base/path_rules.h"

#include <gtest/gtest.h>

namespace corvamap {
namespace {

TEST(PathRules, ExtensionIsTheTextFromTheLastDotAfterTheLastSlash) {
  // A dot before the last slash is no extension, so "/my.maps/dem" stays whole, while ".hidden" is
  // all extension and leaves "maps/". The folder of a bare name is ".", and that of a file in the
  // root keeps its slash.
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
    // The path is cut before the extension is replaced, so a name with two dots loses both parts:
    // "/maps/dem.fine.doc" becomes "/maps/dem.fine" and then "/maps/dem.grd".
    EXPECT_EQ(ReplaceExtension(CutExtension(c.path), ".grd"), c.grid) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
  }
}

// Windows' paths, checked here with its syntax: drives, backslashes and
// shares, as a grid beside "C:\maps\dem.img" is "C:\maps\dem.grd".
TEST(PathRules, WindowsPathsSplitAtEitherSlashAfterTheirRoot) {
  // A root keeps its closing slash and other folders lose theirs: "C:\dem.img" lies in "C:\", but
  // "C:\maps\dem.img" in "C:\maps". This matters because "C:" alone means the current folder of
  // that drive. A server and its share together count as a root.
  const struct {
    const char* path;
    const char* grid;
    const char* name;
    const char* folder;
  } cases[] = {
      {R"(C:\maps\dem.img)", R"(C:\maps\dem.grd)", "dem.img", R"(C:\maps)"},
      {"C:/maps/dem.img", "C:/maps/dem.grd", "dem.img", "C:/maps"},
      {R"(C:\maps.old\dem)", R"(C:\maps.old\dem.grd)", "dem", R"(C:\maps.old)"},
      {R"(C:\dem.img)", R"(C:\dem.grd)", "dem.img", R"(C:\)"},
      {"C:dem.img", "C:dem.grd", "dem.img", "C:"},
      {R"(\\server\share\dem.img)", R"(\\server\share\dem.grd)", "dem.img", R"(\\server\share\)"},
      {R"(\\server\share\sub\dem.img)", R"(\\server\share\sub\dem.grd)", "dem.img",
       R"(\\server\share\sub)"},
      {R"(\dem.img)", R"(\dem.grd)", "dem.img", R"(\)"},
      {R"(maps\dem.img)", R"(maps\dem.grd)", "dem.img", "maps"},
  };
  for (const auto& c : cases) {
    // Here the whole path goes in, so a single call replaces ".img" with ".grd".
    EXPECT_EQ(ReplaceExtension(c.path, ".grd", kWindowsPaths), c.grid) << c.path;
    EXPECT_EQ(FileNamePart(c.path, kWindowsPaths), c.name) << c.path;
    EXPECT_EQ(FolderPart(c.path, kWindowsPaths), c.folder) << c.path;
  }
}

// A backslash is part of a name on POSIX.
TEST(PathRules, BackslashesAndColonsAreNamesOnPosix) {
  EXPECT_EQ(FileNamePart(R"(C:\maps\dem.img)", kPosixPaths), R"(C:\maps\dem.img)");
  // With no slash in it the whole text is one name, so the folder is ".", where the Windows rules
  // give "C:".
  EXPECT_EQ(FolderPart("C:dem.img", kPosixPaths), ".");
}

TEST(PathRules, JoinAddsADelimiterOnlyWhereNoneStands) {
  // "C:" gets no delimiter, since "C:\dem.grd" would be a file in the drive's root instead of its
  // current folder. Under the Windows rules a closing "/" counts as a delimiter too and is kept as
  // written.
  const struct {
    const char* folder;
    const TPathSyntax& syntax;
    const char* joined;
  } cases[] = {
      {"grids", kPosixPaths, "grids/dem.grd"},
      {"grids/", kPosixPaths, "grids/dem.grd"},
      {"/", kPosixPaths, "/dem.grd"},
      {"grids", kWindowsPaths, R"(grids\dem.grd)"},
      {"grids/", kWindowsPaths, "grids/dem.grd"},
      {R"(C:\)", kWindowsPaths, R"(C:\dem.grd)"},
      {"C:", kWindowsPaths, "C:dem.grd"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, "dem.grd", c.syntax), c.joined);
}

}  // namespace
}  // namespace corvamap
