/*
 * Checks which pair of header and image files ChooseLayout picks for a path. A known extension
 * settles it whatever the folder holds; otherwise the header found beside the name does, and with
 * none there the answer is ilDocImg.
 */
#include "engine/base/image_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

TEST(ImageLayoutTest, TheExtensionDecidesElseTheHeaderPresent) {
  // With both headers present a bare "dem" gives ilDocImg. An unknown extension is cut before
  // looking: "dem.grd" and "dem.fine" both find "dem.rdc".
  const struct {
    const char* argument;
    std::vector<const char*> files;
    TImageLayout expected;
  } cases[] = {
      {"dem.rst", {"dem.doc"}, ilRdcRst},
      {"dem.rdc", {"dem.doc", "dem.rdc"}, ilRdcRst},
      {"dem.doc", {"dem.rdc"}, ilDocImg},
      {"dem.img", {}, ilDocImg},
      {"dem", {}, ilDocImg},
      {"dem", {"dem.doc"}, ilDocImg},
      {"dem", {"dem.rdc"}, ilRdcRst},
      {"dem", {"dem.doc", "dem.rdc"}, ilDocImg},
      {"dem.grd", {"dem.rdc"}, ilRdcRst},
      {"dem.RST", {}, ilRdcRst},
      {"DEM", {"DEM.RDC"}, ilRdcRst},
      {"Dem.Img", {"Dem.RDC"}, ilDocImg},
      {"dem.fine.rst", {}, ilRdcRst},
      {"dem.fine", {"dem.rdc"}, ilRdcRst},  // ".fine" is the extension
  };
  for (const auto& c : cases) {
    TTempDir dir;
    for (const char* name : c.files) WriteFile(dir / name, "");
    EXPECT_EQ(ChooseLayout(dir / c.argument), c.expected) << c.argument;
  }
}

TEST(ImageLayoutTest, AFolderNamedLikeAHeaderIsNoHeader) {
  TTempDir dir;
  // This folder bears the header name that wins when both are there, so a test for mere existence
  // would answer ilDocImg.
  std::filesystem::create_directory(dir / "dem.doc");
  WriteFile(dir / "dem.rdc", "");
  EXPECT_EQ(ChooseLayout(dir / "dem"), ilRdcRst);
}

// The names a layout gives are the ones the probe finds it by, and tell its
// header from its image.
TEST(ImageLayoutTest, EachLayoutIsFoundByTheHeaderItNames) {
  for (const TImageLayout layout : {ilDocImg, ilRdcRst}) {
    TTempDir dir;
    WriteFile(dir / (std::string("dem") + HeaderExtension(layout)), "");
    EXPECT_EQ(ChooseLayout(dir / "dem"), layout);
    // No image file was written, so the extension alone must decide here, unlike the bare name
    // above, which is found by its header.
    EXPECT_EQ(ChooseLayout(dir / (std::string("dem") + ImageExtension(layout))), layout);
    EXPECT_STRNE(HeaderExtension(layout), ImageExtension(layout));
  }
}

}  // namespace
}  // namespace corvamap
