#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "crs/in_process_systems.h"

namespace corvamap {
namespace {

struct TNamedSystem {
  const char* refSystem;
  const char* name;    // PROJ's name of the system, "" for none
  const char* reason;  // a part of the reason when there is no system
  const char* prjId;   // a part of the .prj naming the system
};

// The test's name in the list shows the header's text, not its bytes.
void PrintTo(const TNamedSystem& system, std::ostream* out) {
  *out << '"' << system.refSystem << '"';
}

class BuiltinSystemTest : public ::testing::TestWithParam<TNamedSystem> {};

TEST_P(BuiltinSystemTest, ResolvesIdrisiNames) {
  const TNamedSystem& expected = GetParam();
  const TCrsResolution resolved = ResolveReferenceSystem(expected.refSystem, "/nonexistent");
  if (*expected.name == '\0') {
    EXPECT_FALSE(resolved.System);
    if (*expected.reason == '\0') {
      EXPECT_EQ(resolved.Reason, "");
    } else {
      EXPECT_NE(resolved.Reason.find(expected.reason), std::string::npos) << resolved.Reason;
    }
    return;
  }
  ASSERT_TRUE(resolved.System) << resolved.Reason;
  EXPECT_EQ(resolved.System->Name, expected.name);
  EXPECT_EQ(resolved.Reason, "");
  EXPECT_NE(resolved.System->Prj.find(expected.prjId), std::string::npos) << resolved.System->Prj;
}

INSTANTIATE_TEST_SUITE_P(
    Names, BuiltinSystemTest,
    ::testing::Values(
        TNamedSystem{"plane", "", "", ""}, TNamedSystem{" PLANE ", "", "", ""},
        TNamedSystem{"", "", "", ""},
        TNamedSystem{"latlong", "WGS 84", "", "GEOGCS[\"GCS_WGS_1984\""},
        TNamedSystem{"lat/long", "WGS 84", "", "GEOGCS[\"GCS_WGS_1984\""},
        TNamedSystem{"  LATLONG\t", "WGS 84", "", "GEOGCS[\"GCS_WGS_1984\""},
        TNamedSystem{"utm-30n", "WGS 84 / UTM zone 30N", "", "WGS_1984_UTM_Zone_30N"},
        TNamedSystem{"UTM-33S", "WGS 84 / UTM zone 33S", "", "WGS_1984_UTM_Zone_33S"},
        TNamedSystem{"utm-1n", "WGS 84 / UTM zone 1N", "", "Zone_1N"},
        TNamedSystem{"utm-60s", "WGS 84 / UTM zone 60S", "", "Zone_60S"},
        TNamedSystem{"utm-61n", "", "utm-61n", ""}, TNamedSystem{"utm-0n", "", "utm-0n", ""},
        TNamedSystem{"utm-30x", "", "utm-30x", ""}, TNamedSystem{"utm-", "", "utm-", ""},
        TNamedSystem{"spc83tx1", "NAD83 / Texas North", "", "Texas_North"},
        TNamedSystem{"spc83tx2", "NAD83 / Texas North Central", "", "Texas_North_Central"},
        TNamedSystem{"spc83ct1", "NAD83 / Connecticut", "", "Connecticut"},
        TNamedSystem{"SPC27TX1", "NAD27 / Texas North", "", "US survey foot"},
        TNamedSystem{"spc83tx9", "", "spc83tx9", ""},
        TNamedSystem{"spc27hi1", "Old Hawaiian / Hawaii zone 1", "", "US survey foot"},
        TNamedSystem{"spc27pr1", "", "spc27pr1", ""}, TNamedSystem{"mygrid", "", "mygrid", ""}));

// The codes the issue names, checked by code rather than by name.
TEST(StatePlaneCodes, AreTheEpsgZones) {
  const struct {
    const char* refSystem;
    const char* id;
  } zones[] = {{"spc83tx1", "AUTHORITY[&quot;EPSG&quot;,&quot;32137&quot;]"},
               {"spc83tx2", "AUTHORITY[&quot;EPSG&quot;,&quot;32138&quot;]"},
               {"spc83ct1", "AUTHORITY[&quot;EPSG&quot;,&quot;26956&quot;]"},
               {"spc27tx1", "AUTHORITY[&quot;EPSG&quot;,&quot;32037&quot;]"},
               {"utm-30n", "AUTHORITY[&quot;EPSG&quot;,&quot;32630&quot;]"},
               {"latlong", "AUTHORITY[&quot;EPSG&quot;,&quot;4326&quot;]"}};
  for (const auto& zone : zones) {
    const TCrsResolution resolved = ResolveReferenceSystem(zone.refSystem, ".");
    ASSERT_TRUE(resolved.System) << zone.refSystem;
    const std::string& aux = resolved.System->AuxXml;
    // The last authority of WKT1 is the system's own; quotes are escaped.
    EXPECT_EQ(aux.rfind("AUTHORITY"), aux.rfind(zone.id)) << zone.refSystem;
  }
}

}  // namespace
}  // namespace corvamap
