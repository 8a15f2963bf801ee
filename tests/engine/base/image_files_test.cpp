/*
 * Checks how the case of a name is classed and how that class settles which file is meant when
 * extensions differ only in case. NameCaseOf yields the class; FindFileAnyCase takes one and needs
 * it when there is no exact match but several others.
 */
#include "engine/base/image_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/errors.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

TEST(ImageFilesTest, TheCaseOfAName) {
  // The extension decides where there is one: "DEM.doc" is lower. Without one the file name does,
  // so "maps/Dem" is capital, and "1", having no letters, counts as lower.
  const struct {
    const char* path;
    TNameCase expected;
  } cases[] = {
      {"dem.doc", ncLower}, {"DEM.DOC", ncUpper},    {"Dem.Rdc", ncCapital}, {"dem.RsT", ncMixed},
      {"OUTPUT", ncUpper},  {"maps/Dem", ncCapital}, {"DEM.doc", ncLower},   {"1", ncLower},
  };
  for (const auto& c : cases) EXPECT_EQ(NameCaseOf(c.path), c.expected) << c.path;
}

TEST(ImageFilesTest, AFileIsFoundByItsExtensionInAnyCase) {
  // An exact ".doc" wins even when the class is ncUpper. With no match the plain name comes back
  // although no such file exists, and only the extension is matched loosely: "DEM.doc" is not
  // found for "dem".
  const struct {
    const char* name;
    std::vector<const char*> files;
    const char* base;
    TNameCase nameCase;
    const char* expected;  // nullptr: two could be meant
  } cases[] = {
      {"exact", {"dem.doc", "dem.DOC"}, "dem", ncUpper, "dem.doc"},
      {"only other case", {"dem.DOC"}, "dem", ncLower, "dem.DOC"},
      {"mixed", {"Dem.dOc"}, "Dem", ncUpper, "Dem.dOc"},
      {"none", {"dem.img"}, "dem", ncLower, "dem.doc"},
      {"base keeps its case", {"DEM.doc"}, "dem", ncLower, "dem.doc"},
      {"two, the name's case", {"DEM.Doc", "DEM.DOC"}, "DEM", ncUpper, "DEM.DOC"},
      {"two, capital", {"Dem.DOC", "Dem.Doc"}, "Dem", ncCapital, "Dem.Doc"},
      {"two, neither", {"dem.DOC", "dem.Doc"}, "dem", ncLower, nullptr},
  };
  // The cases need names such as "dem.doc" and "dem.DOC" to be two separate files.
  if (TTempDir().NamesIgnoreCase()) GTEST_SKIP() << "the file system finds names in any case";
  for (const auto& c : cases) {
    TTempDir dir;
    for (const char* file : c.files) WriteFile(dir / file, "");
    if (c.expected == nullptr) {
      try {
        FindFileAnyCase(dir / c.base, ".doc", c.nameCase);
        ADD_FAILURE() << c.name;
      } catch (const EConvertError& error) {
        // The order in the message is fixed, while a folder may list its entries in any order.
        EXPECT_EQ(error.what(),
                  "Two files could be meant: " + (dir / "dem.DOC") + " and " + (dir / "dem.Doc"));
      }
    } else {
      EXPECT_EQ(FindFileAnyCase(dir / c.base, ".doc", c.nameCase), dir / c.expected) << c.name;
    }
  }
}

}  // namespace
}  // namespace corvamap
