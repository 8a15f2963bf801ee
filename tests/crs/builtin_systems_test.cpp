/*
 * Checks that ResolveReferenceSystem turns IDRISI reference system names into the right coordinate
 * systems without help from files. A table of names covers spelling, limits and refusals. A sweep
 * then takes the zones of StatePlaneZones one by one and holds their codes against PROJ's EPSG
 * database before resolving their names. The last test pins UTM and latitude and longitude to
 * their EPSG codes through the AuxXml text.
 */
#include <gtest/gtest.h>
#include <proj.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "crs/in_process_systems.h"
#include "crs/state_plane_zones.h"

namespace corvamap {
namespace {

// An empty name says that no system is expected. The reason must then be empty too if that field
// is empty, or else contain its text.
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
  // The path is meant not to exist, so the system cannot come from anything stored there.
  const TCrsResolution resolved = ResolveReferenceSystem(expected.refSystem, "/nonexistent");
  if (*expected.name == '\0') {
    EXPECT_FALSE(resolved.System);
    // A plane or empty reference system is no error: there is no system and nothing to explain. An
    // unknown name such as "mygrid" must be quoted in the reason.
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
  // Looks for a part of the .prj, so that the check does not depend on the full WKT text.
  EXPECT_NE(resolved.System->Prj.find(expected.prjId), std::string::npos) << resolved.System->Prj;
}

// Case and surrounding blanks do not matter, as " PLANE " and "  LATLONG\t" show. UTM zones run
// from 1 to 60 and end in n or s, so 0, 61 and x are refused. The 1927 zones are told by their
// unit, the US survey foot.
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
        TNamedSystem{"spc27pr1", "Puerto Rico State Plane CS of 1927", "", "US survey foot"},
        TNamedSystem{"mygrid", "", "mygrid", ""}));

// The state as EPSG names it, by its two letters.
const std::map<std::string, std::string>& StateNames() {
  // Built on the first call and kept. The keys are lower case and must match the first two letters
  // of a zone's code.
  static const std::map<std::string, std::string> names{
      {"al", "Alabama"},        {"ak", "Alaska"},        {"az", "Arizona"},
      {"ar", "Arkansas"},       {"ca", "California"},    {"co", "Colorado"},
      {"ct", "Connecticut"},    {"de", "Delaware"},      {"fl", "Florida"},
      {"ga", "Georgia"},        {"hi", "Hawaii"},        {"id", "Idaho"},
      {"il", "Illinois"},       {"in", "Indiana"},       {"ia", "Iowa"},
      {"ks", "Kansas"},         {"ky", "Kentucky"},      {"la", "Louisiana"},
      {"me", "Maine"},          {"md", "Maryland"},      {"ma", "Massachusetts"},
      {"mi", "Michigan"},       {"mn", "Minnesota"},     {"ms", "Mississippi"},
      {"mo", "Missouri"},       {"mt", "Montana"},       {"ne", "Nebraska"},
      {"nv", "Nevada"},         {"nh", "New Hampshire"}, {"nj", "New Jersey"},
      {"nm", "New Mexico"},     {"ny", "New York"},      {"nc", "North Carolina"},
      {"nd", "North Dakota"},   {"oh", "Ohio"},          {"ok", "Oklahoma"},
      {"or", "Oregon"},         {"pa", "Pennsylvania"},  {"ri", "Rhode Island"},
      {"sc", "South Carolina"}, {"sd", "South Dakota"},  {"tn", "Tennessee"},
      {"tx", "Texas"},          {"ut", "Utah"},          {"vt", "Vermont"},
      {"va", "Virginia"},       {"wa", "Washington"},    {"wv", "West Virginia"},
      {"wi", "Wisconsin"},      {"wy", "Wyoming"},       {"pr", "Puerto Rico"}};
  return names;
}

// PROJ hands out plain C pointers that the caller has to destroy; these deleters let unique_ptr do
// it on every way out, including a failed ASSERT.
struct TContextDeleter {
  void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TObjectDeleter {
  void operator()(PJ* object) const { proj_destroy(object); }
};
using TObject = std::unique_ptr<PJ, TObjectDeleter>;

// The unit of the system's first axis, as PROJ names it.
std::string AxisUnit(PJ_CONTEXT* context, const PJ* crs) {
  // The caller owns the returned object, while the unit's name fetched below still belongs to it.
  // Returning a std::string copies the name before the object goes.
  const TObject axes(proj_crs_get_coordinate_system(context, crs));
  const char* unit = nullptr;
  if (!axes || !proj_cs_get_axis_info(context, axes.get(), 0, nullptr, nullptr, nullptr, nullptr,
                                      &unit, nullptr, nullptr)) {
    // An empty unit equals none of the expected ones, so a failed query shows up as a failed
    // comparison in the test.
    return {};
  }
  return unit == nullptr ? "" : unit;
}

// Every zone of the table against PROJ's database: the code is there and
// current, names the zone's state on the datum of its name in its unit,
// and the IDRISI name resolves to it.
TEST(StatePlaneZones, AreTheEpsgZonesOfTheirNames) {
  // Declared outside the loop so that it outlives the PROJ objects made from it, which go at the
  // end of their turn.
  const std::unique_ptr<PJ_CONTEXT, TContextDeleter> context(proj_context_create());
  ASSERT_TRUE(context);
  int swept = 0;
  for (const TStatePlaneZone& zone : StatePlaneZones()) {
    // A zone code is the state's letters and a zone mark: "tx1" gives "tx" and, behind "spc83",
    // the name "spc83tx1".
    const std::string letters = std::string(zone.code).substr(0, 2);
    // Stops the sweep at an unknown state, since at() on the next line would throw.
    ASSERT_TRUE(StateNames().contains(letters)) << zone.code;
    const std::string& state = StateNames().at(letters);
    // Hawaii and Puerto Rico had datums of their own before NAD83, and EPSG's names start
    // accordingly. Puerto Rico's has no slash, as in "Puerto Rico State Plane CS of 1927".
    const char* oldDatum = letters == "hi" ? "Old Hawaiian / " : "NAD27 / ";
    if (letters == "pr") oldDatum = "Puerto Rico ";
    const struct {
      const char* prefix;  // of the IDRISI name
      int code;
      const char* datum;  // starts EPSG's name
      const char* unit;
    } systems[] = {{"spc83", zone.nad83, "NAD83 / ", "metre"},
                   {"spc27", zone.nad27, oldDatum, "US survey foot"}};
    for (const auto& system : systems) {
      const std::string name = system.prefix + std::string(zone.code);
      // A code of 0 means that the zone does not exist on this datum, so its name must not
      // resolve.
      if (system.code == 0) {
        EXPECT_FALSE(ResolveReferenceSystem(name, "/nonexistent").System) << name;
        continue;
      }
      ++swept;
      const std::string code = std::to_string(system.code);
      // PROJ returns null for a code it does not know, which the assertion below reports.
      const TObject crs(proj_create_from_database(context.get(), "EPSG", code.c_str(),
                                                  PJ_CATEGORY_CRS, false, nullptr));
      ASSERT_TRUE(crs) << name << ": no EPSG:" << code;
      EXPECT_FALSE(proj_is_deprecated(crs.get())) << name << ": EPSG:" << code;
      const std::string epsgName = proj_get_name(crs.get());
      EXPECT_TRUE(epsgName.starts_with(system.datum)) << name << ": " << epsgName;
      EXPECT_NE(epsgName.find(state), std::string::npos) << name << ": " << epsgName;
      EXPECT_EQ(AxisUnit(context.get(), crs.get()), system.unit) << name << ": " << epsgName;

      const TCrsResolution resolved = ResolveReferenceSystem(name, "/nonexistent");
      ASSERT_TRUE(resolved.System) << name << ": " << resolved.Reason;
      // The name must be the one PROJ gives for the code in the table, which ties the resolver to
      // that very entry.
      EXPECT_EQ(resolved.System->Name, epsgName) << name;
      // The last authority of WKT1 is the system's own; quotes are escaped.
      const std::string& aux = resolved.System->AuxXml;
      const std::string id = "AUTHORITY[&quot;EPSG&quot;,&quot;" + code + "&quot;]";
      // Datum, spheroid and units have authorities as well. An id found on one of those lies
      // before the last AUTHORITY, so the two positions differ and the check fails.
      EXPECT_EQ(aux.rfind("AUTHORITY"), aux.rfind(id)) << name;
    }
  }
  // Counts resolved systems, up to two per zone, so that an empty or badly shortened table does
  // not pass by skipping the loop.
  EXPECT_GT(swept, 200);
}

// UTM and latitude and longitude, by code rather than by name.
TEST(BuiltinCodes, AreTheEpsgSystems) {
  // EPSG numbers the WGS 84 UTM zones as 32600 plus the zone in the north and 32700 plus the zone
  // in the south, so 30N is 32630 and 33S is 32733.
  const struct {
    const char* refSystem;
    const char* id;
  } systems[] = {{"utm-30n", "AUTHORITY[&quot;EPSG&quot;,&quot;32630&quot;]"},
                 {"utm-33s", "AUTHORITY[&quot;EPSG&quot;,&quot;32733&quot;]"},
                 {"latlong", "AUTHORITY[&quot;EPSG&quot;,&quot;4326&quot;]"}};
  for (const auto& system : systems) {
    const TCrsResolution resolved = ResolveReferenceSystem(system.refSystem, ".");
    ASSERT_TRUE(resolved.System) << system.refSystem;
    const std::string& aux = resolved.System->AuxXml;
    // Same comparison as in the sweep: the last authority in the text must be the system's own.
    EXPECT_EQ(aux.rfind("AUTHORITY"), aux.rfind(system.id)) << system.refSystem;
  }
}

}  // namespace
}  // namespace corvamap
