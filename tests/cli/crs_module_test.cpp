// The coordinate system module, which alone links PROJ: loaded only when a
// system is named, found from the program's own place; its absence is a
// broken installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "test_support.h"

namespace corvamap {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunCliIn;
using testing::RunProgramIn;
using testing::TDocFile;
using testing::TTempDir;
using testing::WriteFile;

void WriteImage(const TTempDir& dir, const std::string& refSystem) {
  TDocFile doc;
  doc.refSystem = refSystem;
  WriteFile(dir / "dem.doc", doc.Text());
  WriteFile(dir / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
}

struct TLoadCase {
  const char* name;
  const char* refSystem;
  std::vector<std::string> arguments;  // before the image
  bool loadsProj;
};

void PrintTo(const TLoadCase& c, std::ostream* out) {
  *out << c.name;
}

class CrsModuleLoadTest : public ::testing::TestWithParam<TLoadCase> {};

// The dynamic loader's own account of the files it opens.
TEST_P(CrsModuleLoadTest, ProjIsLoadedOnlyForANamedSystem) {
  const TLoadCase& c = GetParam();
  const TTempDir dir;
  WriteImage(dir, c.refSystem);
  std::vector<std::string> arguments = c.arguments;
  arguments.push_back("dem.img");
  ASSERT_EQ(RunCliIn(dir.Path(), arguments, "LD_DEBUG=files"), 0) << ReadFile(dir / ".err");
  const std::string err = ReadFile(dir / ".err");
  EXPECT_EQ(err.find("libproj") != std::string::npos, c.loadsProj) << err;
  EXPECT_EQ(fs::exists(dir / "dem.prj"), c.loadsProj);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CrsModuleLoadTest,
    ::testing::Values(TLoadCase{"plane", "plane", {}, false},
                      TLoadCase{"plane_in_capitals", " PLANE ", {}, false},
                      TLoadCase{"no_system", "", {}, false},
                      TLoadCase{"crs_none", "utm-30n", {"--crs", "NONE"}, false},
                      TLoadCase{"crs_plane", "utm-30n", {"--crs", " Plane "}, false},
                      TLoadCase{"crs_header_name", "plane", {"--crs", "utm-30n"}, true},
                      TLoadCase{"named_system", "utm-30n", {}, true},
                      TLoadCase{"crs_option", "plane", {"--crs", "EPSG:4326"}, true}),
    [](const ::testing::TestParamInfo<TLoadCase>& param) { return param.param.name; });

struct TPlaceCase {
  const char* name;
  const char* moduleFolder;  // from the program's folder; nullptr: no module
  bool moduleIsBroken;
  const char* failure;  // a part of the line, "" when the module loads
};

void PrintTo(const TPlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// The program copied to TEMP/bin, and the module where the case puts it.
class CrsModulePlaceTest : public ::testing::TestWithParam<TPlaceCase> {
 protected:
  CrsModulePlaceTest() {
    fs::create_directory(dir_ / "bin");
    fs::copy_file(CORVAMAP_CLI, program_);
    const TPlaceCase& c = GetParam();
    if (c.moduleFolder == nullptr) return;
    const fs::path folder = (fs::path(dir_ / "bin") / c.moduleFolder).lexically_normal();
    fs::create_directories(folder);
    const fs::path module = folder / fs::path(CORVAMAP_CRS_MODULE).filename();
    if (c.moduleIsBroken) {
      WriteFile(module, "not a shared object");
    } else {
      fs::copy_file(CORVAMAP_CRS_MODULE, module);
    }
  }

  // A module missing or broken: one line naming the module and both
  // places it was looked for, exit 1, and no grid.
  void ExpectBrokenInstallation(int status) {
    const TPlaceCase& c = GetParam();
    EXPECT_EQ(status, 1);
    const std::string err = ReadFile(dir_ / ".err");
    const std::string moduleName = fs::path(CORVAMAP_CRS_MODULE).filename();
    const std::string bin = fs::canonical(dir_.Path()).string() + "/bin/";
    EXPECT_EQ(err.find("Broken installation: the coordinate system module " + moduleName +
                       " could not be loaded (looked for at " + bin + moduleName + ", then " + bin +
                       CORVAMAP_CRS_MODULE_FROM_BIN "/" + moduleName + "): "),
              0)
        << err;
    EXPECT_NE(err.find(c.failure), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.find("Usage"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / "dem.grd"));
    EXPECT_FALSE(fs::exists(dir_ / "dem.prj"));
  }

  TTempDir dir_;
  std::string program_ = dir_ / "bin/corvamap-cli";
};

TEST_P(CrsModulePlaceTest, HeaderSystemIsWrittenOrTheInstallationIsBroken) {
  const TPlaceCase& c = GetParam();
  WriteImage(dir_, "utm-30n");
  const int status = RunProgramIn(program_, dir_.Path(), {"dem.img"});
  if (*c.failure != '\0') return ExpectBrokenInstallation(status);
  ASSERT_EQ(status, 0) << ReadFile(dir_ / ".err");
  EXPECT_EQ(ReadFile(dir_ / ".err"), "");
  EXPECT_TRUE(fs::exists(dir_ / "dem.grd"));
  EXPECT_TRUE(fs::exists(dir_ / "dem.prj"));
  EXPECT_TRUE(fs::exists(dir_ / "dem.grd.aux.xml"));
}

TEST_P(CrsModulePlaceTest, CrsOptionIsWrittenOrTheInstallationIsBroken) {
  const TPlaceCase& c = GetParam();
  WriteImage(dir_, "plane");
  const int status = RunProgramIn(program_, dir_.Path(), {"--crs", "EPSG:4326", "dem.img"});
  if (*c.failure != '\0') return ExpectBrokenInstallation(status);
  ASSERT_EQ(status, 0) << ReadFile(dir_ / ".err");
  EXPECT_TRUE(fs::exists(dir_ / "dem.prj"));
}

class CrsModuleBrokenTest : public CrsModulePlaceTest {};

// A set stops at its first image naming a system, with the same one line.
TEST_P(CrsModuleBrokenTest, SetStopsAtTheFirstSystemNamed) {
  WriteImage(dir_, "utm-30n");
  const int status = RunProgramIn(program_, dir_.Path(), {"dem.img", "dem.img"});
  ExpectBrokenInstallation(status);
}

// A plane needs no module: a broken installation shows only when a system
// is named.
TEST_P(CrsModulePlaceTest, PlaneConvertsWithoutTheModule) {
  WriteImage(dir_, "plane");
  ASSERT_EQ(RunProgramIn(program_, dir_.Path(), {"dem.img"}), 0) << ReadFile(dir_ / ".err");
  EXPECT_TRUE(fs::exists(dir_ / "dem.grd"));
}

const TPlaceCase kMissing{"missing", nullptr, false, "it is in none of these places"};
const TPlaceCase kBroken{"broken", CORVAMAP_CRS_MODULE_FROM_BIN, true, "file too short"};

std::string PlaceName(const ::testing::TestParamInfo<TPlaceCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, CrsModulePlaceTest,
    ::testing::Values(TPlaceCase{"installed", CORVAMAP_CRS_MODULE_FROM_BIN, false, ""},
                      TPlaceCase{"beside_the_program", ".", false, ""}, kMissing, kBroken),
    PlaceName);
INSTANTIATE_TEST_SUITE_P(Places, CrsModuleBrokenTest, ::testing::Values(kMissing, kBroken),
                         PlaceName);

}  // namespace
}  // namespace corvamap
