// Where GDAL places a grid, through the real executable: the geotransform
// in the grid's side file, read by GDAL's three Surfer readers before the
// header's limits, is the image's own (its cells contracted), whatever the
// header's limits say.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::RunCliIn;
using testing::ShellQuoted;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

using TTransform = std::array<double, 6>;

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      text.append(buffer, n);
    }
    ::pclose(pipe);
  }
  return text;
}

bool HasGdalInfo() {
  return std::system("command -v gdalinfo >/dev/null") == 0;
}

// The geotransform GDAL gives a raster, with the driver that read it; none
// when GDAL gives none.
struct TGdalPlace {
  std::string driver;
  std::optional<TTransform> transform;
};

TGdalPlace GdalPlaceOf(const std::string& path) {
  const std::string json = Output("gdalinfo -json " + ShellQuoted(path));
  TGdalPlace place;
  const std::size_t driver = json.find("\"driverShortName\":\"");
  if (driver != std::string::npos) {
    const std::size_t from = driver + 19;
    place.driver = json.substr(from, json.find('"', from) - from);
  }
  const std::size_t key = json.find("\"geoTransform\"");
  if (key == std::string::npos) return place;
  const char* at = json.c_str() + json.find('[', key) + 1;
  TTransform transform{};
  for (double& value : transform) {
    char* end = nullptr;
    value = std::strtod(at, &end);
    if (end == at) return place;
    at = end;
    while (*at == ',' || *at == ' ' || *at == '\n') ++at;
  }
  place.transform = transform;
  return place;
}

// The source's geotransform with pixels of N x N of its cells, each centred
// on the kept cell (image cell k * N + N - 1): the corner moves in by
// (N - 1) / 2 cells.
TTransform Contracted(const TTransform& source, int n) {
  const double in = (n - 1) / 2.0;
  return {
      source[0] + in * source[1], n * source[1], 0, source[3] + in * source[5], 0, n * source[5]};
}

void ExpectSameTransform(const TTransform& got, const TTransform& expected) {
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_LE(std::fabs(got[i] - expected[i]), 1e-9 * std::max(1.0, std::fabs(expected[i])))
        << "number " << i << ": " << got[i] << " for " << expected[i];
  }
}

// A 9 x 7 image of 20 x 25 m cells in UTM zone 30N, in the layout GDAL
// reads too.
void WriteImage(const TTempDir& dir, const std::string& refSystem) {
  WriteFile(dir / "dem.rdc", TRdcFile()
                                 .Set("columns", "9")
                                 .Set("rows", "7")
                                 .Set("ref. system", refSystem)
                                 .Set("min. X", "450000.0000000")
                                 .Set("max. X", "450180.0000000")
                                 .Set("min. Y", "4500000.0000000")
                                 .Set("max. Y", "4500175.0000000")
                                 .Set("resolution", "20.0000000")
                                 .Set("max. value", "62")
                                 .Text());
  std::string cells;
  for (int value = 0; value < 63; ++value) cells += static_cast<char>(value);
  WriteFile(dir / "dem.rst", cells);
}

struct TPlacementCase {
  const char* format;
  std::vector<std::string> options;
  int contract;
};

void PrintTo(const TPlacementCase& c, std::ostream* out) {
  *out << c.format;
  for (const std::string& option : c.options) *out << " " << option;
}

class GridPlacementTest : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(GridPlacementTest, GdalPlacesTheGridAsTheImage) {
  if (!HasGdalInfo()) GTEST_SKIP() << "gdalinfo is not installed";
  const TPlacementCase& c = GetParam();
  const TTempDir dir;
  WriteImage(dir, "utm-30n");
  std::vector<std::string> arguments{"-f", c.format};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  arguments.push_back("dem.rst");
  ASSERT_EQ(RunCliIn(dir.Path(), arguments), 0) << ReadFile(dir / ".err");
  EXPECT_EQ(ReadFile(dir / ".err"), "");

  const TGdalPlace image = GdalPlaceOf(dir / "dem.rst");
  ASSERT_EQ(image.driver, "RST");
  ASSERT_TRUE(image.transform);
  const TGdalPlace grid = GdalPlaceOf(dir / "dem.grd");
  const char* const reader = std::string(c.format) == "ascii"     ? "GSAG"
                             : std::string(c.format) == "surfer6" ? "GSBG"
                                                                  : "GS7BG";
  EXPECT_EQ(grid.driver, reader);
  ASSERT_TRUE(grid.transform);
  ExpectSameTransform(*grid.transform, Contracted(*image.transform, c.contract));

  // The grid is the one written without a system: only the side file knows.
  arguments.insert(arguments.end() - 1, {"--crs", "none", "-o", "plain.grd"});
  ASSERT_EQ(RunCliIn(dir.Path(), arguments), 0) << ReadFile(dir / ".err");
  EXPECT_EQ(ReadFile(dir / "dem.grd"), ReadFile(dir / "plain.grd"));
  EXPECT_FALSE(std::filesystem::exists(dir / "plain.grd.aux.xml"));
}

std::vector<TPlacementCase> PlacementCases() {
  std::vector<TPlacementCase> cases;
  for (const char* format : {"ascii", "surfer6", "surfer7"}) {
    cases.push_back({format, {}, 1});
    cases.push_back({format, {"--cell-centers"}, 1});
    cases.push_back({format, {"-c", "3"}, 3});
    cases.push_back({format, {"-c", "3", "--cell-centers"}, 3});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FormatsAndModes, GridPlacementTest, ::testing::ValuesIn(PlacementCases()),
                         [](const ::testing::TestParamInfo<TPlacementCase>& param) {
                           std::string name = param.param.format;
                           for (const std::string& option : param.param.options) {
                             name += option == "--cell-centers" ? "_cell_centers"
                                     : option == "-c"           ? "_c"
                                                                : option;
                           }
                           return name;
                         });

// A plane gets no side file: its grid keeps the header's placement in every
// reader, GDAL too, which takes the limits for the outer nodes' centres:
// the image's edges by default (half a cell out at the outer cells, the
// cells drawn larger), its outer cells' centres with --cell-centers.
TEST(GridPlacement, APlaneWritesNoSideFileAndKeepsTheHeadersPlacement) {
  if (!HasGdalInfo()) GTEST_SKIP() << "gdalinfo is not installed";
  const TTempDir dir;
  WriteImage(dir, "plane");
  ASSERT_EQ(RunCliIn(dir.Path(), {"--cell-centers", "dem.rst"}), 0) << ReadFile(dir / ".err");
  EXPECT_FALSE(std::filesystem::exists(dir / "dem.grd.aux.xml"));
  EXPECT_FALSE(std::filesystem::exists(dir / "dem.prj"));
  const TGdalPlace centres = GdalPlaceOf(dir / "dem.grd");
  ASSERT_TRUE(centres.transform);
  ExpectSameTransform(*centres.transform, {450000, 20, 0, 4500175, 0, -25});

  ASSERT_EQ(RunCliIn(dir.Path(), {"dem.rst"}), 0) << ReadFile(dir / ".err");
  EXPECT_FALSE(std::filesystem::exists(dir / "dem.grd.aux.xml"));
  const TGdalPlace edges = GdalPlaceOf(dir / "dem.grd");
  ASSERT_TRUE(edges.transform);
  const double dx = 180.0 / 8;
  const double dy = 175.0 / 6;
  ExpectSameTransform(*edges.transform, {450000 - dx / 2, dx, 0, 4500175 + dy / 2, 0, -dy});
}

}  // namespace
}  // namespace corvamap
