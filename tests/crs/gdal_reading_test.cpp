/*
 * Writes a tiny Surfer grid and its .aux.xml for one system of each family, then runs gdalsrsinfo
 * on the grid and looks for the expected EPSG code in what it prints. The test is skipped where
 * that tool cannot be run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "crs/in_process_systems.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// What a command prints on its standard output.
std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 256> buffer{};
  // fgets hands over at most 255 characters at a time, so longer lines arrive in pieces and are
  // joined here.
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    output += buffer.data();
  }
  pclose(pipe);
  return output;
}

// GDAL, an independent reader, takes each family's system from the aux
// file beside a small Surfer grid.
TEST(GdalReading, FindsTheSystemOfEachFamilyBesideASurferGrid) {
  if (std::system("gdalsrsinfo --version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "gdalsrsinfo is not installed";
  }
  const struct {
    const char* refSystem;
    const char* epsg;
  } cases[] = {{"latlong", "EPSG:4326"},
               {"utm-33s", "EPSG:32733"},
               {"spc83tx1", "EPSG:32137"},
               {"spc27tx1", "EPSG:32037"}};
  TTempDir dir;
  for (const auto& c : cases) {
    const TCrsResolution resolved = ResolveReferenceSystem(c.refSystem, dir.Path().string());
    ASSERT_TRUE(resolved.System) << c.refSystem;
    const std::string grid = dir / (std::string(c.refSystem) + ".grd");
    // An ASCII grid of 2 x 2 nodes: the size, the ranges of x, y and z, then two rows of values.
    WriteFile(grid, "DSAA\n2 2\n0 1\n0 1\n0 1\n0 1\n0 1\n");
    WriteFile(grid + ".aux.xml", resolved.System->AuxXml);
    // Error output is merged in, so a failure shows what GDAL complained about.
    const std::string output = OutputOf("gdalsrsinfo -o epsg '" + grid + "' 2>&1");
    EXPECT_NE(output.find(c.epsg), std::string::npos) << c.refSystem << ": " << output;
  }
}

}  // namespace
}  // namespace corvamap
