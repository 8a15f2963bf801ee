#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "crs/coordinate_system.h"

namespace corvamap {
namespace {

TEST(CrsSpec, NoneMeansNoSystemInAnyCase) {
  for (const char* spec : {"none", "NONE", " None "}) {
    const TCrsResolution resolved = ResolveCrsSpec(spec);
    EXPECT_FALSE(resolved.System) << spec;
    EXPECT_EQ(resolved.Reason, "") << spec;
  }
}

TEST(CrsSpec, TakesWhatProjAcceptsAndNamesTheEpsgEqual) {
  const struct {
    const char* spec;
    const char* name;
  } cases[] = {
      {"EPSG:32630", "WGS 84 / UTM zone 30N"},
      {"epsg:4326", "WGS 84"},
      {"+proj=utm +zone=30 +datum=WGS84 +units=m +no_defs", "WGS 84 / UTM zone 30N"},
      {"+proj=utm +zone=30 +ellps=intl +units=m", "unknown"},
      {"GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
       "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]",
       "WGS 84"},
  };
  for (const auto& c : cases) {
    const TCrsResolution resolved = ResolveCrsSpec(c.spec);
    ASSERT_TRUE(resolved.System) << c.spec;
    EXPECT_EQ(resolved.System->Name, c.name) << c.spec;
  }
}

TEST(CrsSpec, RefusesWhatProjDoesNotAcceptInOneLineNamingIt) {
  for (const char* spec : {"garbage", "EPSG:999999", "+proj=nonsense", "", "PROJCS[\"a\"\n"}) {
    try {
      ResolveCrsSpec(spec);
      ADD_FAILURE() << "accepted " << spec;
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      EXPECT_NE(message.find("--crs"), std::string::npos) << message;
    }
  }
}

// The message ends with PROJ's own reason, as PROJ logged it.
TEST(CrsSpec, RefusalEndsWithProjsReason) {
  for (int repeat = 0; repeat < 2; ++repeat) {  // the second from the cache
    try {
      ResolveCrsSpec("EPSG:99999");
      ADD_FAILURE() << "accepted EPSG:99999";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(),
                   "--crs EPSG:99999: not a coordinate system that PROJ understands "
                   "(crs not found)");
    }
  }
}

// Everything the sidecars hold comes from PROJ; the aux file wraps it for
// GDAL with its axis order and XML escaping.
TEST(SidecarTexts, WrapProjsWktForGdalAndEsri) {
  const struct {
    const char* spec;
    const char* mapping;
  } cases[] = {{"EPSG:4326", "2,1"},
               {"EPSG:32630", "1,2"},
               {"EPSG:32137", "1,2"},
               {"+proj=longlat +ellps=WGS84 +towgs84=1,2,3", "1,2"}};
  for (const auto& c : cases) {
    const TCrsResolution resolved = ResolveCrsSpec(c.spec);
    ASSERT_TRUE(resolved.System) << c.spec;
    const std::string& aux = resolved.System->AuxXml;
    const std::string head =
        std::string("<PAMDataset>\n  <SRS dataAxisToSRSAxisMapping=\"") + c.mapping + "\">";
    EXPECT_EQ(aux.substr(0, head.size()), head) << c.spec;
    const std::string tail = "</SRS>\n</PAMDataset>\n";
    ASSERT_GT(aux.size(), head.size() + tail.size());
    EXPECT_EQ(aux.substr(aux.size() - tail.size()), tail) << c.spec;
    const std::string wkt = aux.substr(head.size(), aux.size() - tail.size() - head.size());
    EXPECT_EQ(wkt.find_first_of("<>\"'\n"), std::string::npos) << wkt;
    EXPECT_NE(wkt.find("&quot;"), std::string::npos) << wkt;
    const std::string& prj = resolved.System->Prj;
    EXPECT_EQ(prj.find('\n'), prj.size() - 1) << prj;
    EXPECT_NE(prj.find("GEOGCS[\""), std::string::npos) << prj;
  }
}

}  // namespace
}  // namespace corvamap
