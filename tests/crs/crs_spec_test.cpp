/*
 * Exercises ResolveCrsSpec, which turns the text of --crs into one of three outcomes: a system, no
 * system with an empty reason, or std::invalid_argument with a message for the user. Names known
 * from image headers win over parameter files of the same name. The tests with parameter files run
 * in a fixture that changes the current folder and the environment, both shared by the whole
 * process, and restores them. The last test checks the texts meant for the side files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "crs/coordinate_system.h"
#include "ref_fixtures.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

TEST(CrsSpec, NoneAndPlaneMeanNoSystemInAnyCase) {
  for (const char* spec : {"none", "NONE", " None ", "plane", " PLANE "}) {
    const TCrsResolution resolved = ResolveCrsSpec(spec);
    EXPECT_FALSE(resolved.System) << spec;
    // The empty reason tells "no system wanted" from a name that could not be resolved, so there
    // is nothing to warn about.
    EXPECT_EQ(resolved.Reason, "") << spec;
  }
}

// A PROJ string carries no name of its own. Zone 30 on datum WGS84 equals EPSG:32630 and takes its
// name, while the same zone on the bare ellipsoid "intl" has no datum to match and stays
// "unknown".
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
  // The last spec is unfinished WKT with a line break in it, so the check for a single line has
  // something to catch when the message quotes the spec.
  for (const char* spec : {"garbage", "EPSG:999999", "+proj=nonsense", "", "PROJCS[\"a\"\n"}) {
    try {
      ResolveCrsSpec(spec);
      // Reached only when nothing was thrown; without it an accepted spec would let the test pass.
      ADD_FAILURE() << "accepted " << spec;
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
      EXPECT_NE(message.find("--crs"), std::string::npos) << message;
    }
  }
}

// The names an image header gives, before anything PROJ might read in them.
TEST(CrsSpec, TakesTheNamesOfAnImageHeader) {
  // The digits after "spc" choose the datum: spc83tx1 and spc27tx1 are the same zone, once on
  // NAD83 and once on NAD27.
  const struct {
    const char* spec;
    const char* name;
  } cases[] = {
      {"utm-30n", "WGS 84 / UTM zone 30N"},
      {" UTM-33S ", "WGS 84 / UTM zone 33S"},
      {"latlong", "WGS 84"},
      {"Lat/Long", "WGS 84"},
      {"spc83tx1", "NAD83 / Texas North"},
      {"spc27tx1", "NAD27 / Texas North"},
  };
  for (const auto& c : cases) {
    const TCrsResolution resolved = ResolveCrsSpec(c.spec);
    ASSERT_TRUE(resolved.System) << c.spec;
    EXPECT_EQ(resolved.System->Name, c.name) << c.spec;
  }
}

// A name that only looks like a zone says why, not what PROJ makes of it.
TEST(CrsSpec, RefusesAZoneThatIsNoneSayingWhy) {
  // Whole messages are compared. The part after --crs keeps the user's spelling and the reason
  // uses lower case, so "UTM-30x" appears as UTM-30x first and as utm-30x after the colon.
  const struct {
    const char* spec;
    const char* message;
  } cases[] = {
      {"utm-99n", "--crs utm-99n: no UTM zone utm-99n (zones are 1 to 60, n or s)"},
      {"UTM-30x", "--crs UTM-30x: no UTM zone utm-30x (zones are 1 to 60, n or s)"},
      {"spc83zz9", "--crs spc83zz9: no state plane zone spc83zz9 known"},
      {"nosuch.ref", "--crs nosuch.ref: no parameter file nosuch.ref"},
  };
  for (const auto& c : cases) {
    try {
      ResolveCrsSpec(c.spec);
      ADD_FAILURE() << "accepted " << c.spec;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

using testing::kGaussKrugerRef;

// The current folder and $IDRISIDIR as a test sets them, put back after.
class CrsSpecFileTest : public ::testing::Test {
 protected:
  CrsSpecFileTest() : before_(std::filesystem::current_path()) {
    // The value is copied into a string before unsetenv, since the pointer from getenv need not
    // stay valid once the environment changes.
    if (const char* idrisi = std::getenv("IDRISIDIR")) idrisi_ = idrisi;
    unsetenv("IDRISIDIR");
    std::filesystem::current_path(here_.Path());
  }
  ~CrsSpecFileTest() override {
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder by the time here_ goes away.
    std::filesystem::current_path(before_);
    if (idrisi_) setenv("IDRISIDIR", idrisi_->c_str(), 1);
  }

  // Puts the reason in place of a name when there is no system, so a failed comparison shows why.
  // A refused spec still throws through it.
  std::string SystemName(const std::string& spec) {
    const TCrsResolution resolved = ResolveCrsSpec(spec);
    return resolved.System ? resolved.System->Name : "none: " + resolved.Reason;
  }

  TTempDir here_;
  std::filesystem::path before_;
  std::optional<std::string> idrisi_;
};

// A parameter file by its name (here, then in $IDRISIDIR/georef) or its path.
TEST_F(CrsSpecFileTest, TakesAParameterFileByNameOrPath) {
  // One file is asked for in four ways: by its bare name, in capitals, by the path of the
  // temporary folder and by a relative path.
  WriteFile(here_ / "mygrid.ref", kGaussKrugerRef);
  EXPECT_EQ(SystemName("mygrid"), "Gauss-Kruger zone 3 on Potsdam");
  EXPECT_EQ(SystemName("MYGRID"), "Gauss-Kruger zone 3 on Potsdam");
  EXPECT_EQ(SystemName(here_ / "mygrid.ref"), "Gauss-Kruger zone 3 on Potsdam");
  EXPECT_EQ(SystemName("./mygrid.ref"), "Gauss-Kruger zone 3 on Potsdam");

  const TTempDir idrisi;
  std::filesystem::create_directory(idrisi.Path() / "georef");
  WriteFile((idrisi.Path() / "georef" / "theirs.ref").string(), kGaussKrugerRef);
  // Refused while the variable is unset, then found under the same name once it is set: the
  // variable has to be read at each call, and an earlier refusal must not be remembered for the
  // name.
  EXPECT_THROW(ResolveCrsSpec("theirs"), std::invalid_argument);
  setenv("IDRISIDIR", idrisi.Path().c_str(), 1);
  EXPECT_EQ(SystemName("theirs"), "Gauss-Kruger zone 3 on Potsdam");
}

// A parameter file of a header's name is never looked for: the name is
// IDRISI's own.
TEST_F(CrsSpecFileTest, HeaderNamesComeBeforeParameterFiles) {
  // The file defines another system than the header name does, so reading it by mistake would show
  // in the resulting name.
  WriteFile(here_ / "utm-30n.ref", kGaussKrugerRef);
  EXPECT_EQ(SystemName("utm-30n"), "WGS 84 / UTM zone 30N");
}

TEST_F(CrsSpecFileTest, AParameterFileItCannotUseIsRefusedNamingIt) {
  WriteFile(here_ / "broken.ref", "ref. system : no projection\n");
  try {
    ResolveCrsSpec("broken");
    ADD_FAILURE() << "accepted broken";
  } catch (const std::invalid_argument& error) {
    // A position of 0 means the message starts with this text. What follows the last colon is left
    // open, as it depends on what is wrong in the file.
    EXPECT_EQ(std::string(error.what()).find("--crs broken: parameter file ./broken.ref: "), 0u)
        << error.what();
  }
}

// The message ends with PROJ's own reason, as PROJ logged it.
TEST(CrsSpec, RefusalEndsWithProjsReason) {
  for (int repeat = 0; repeat < 2; ++repeat) {  // the second from the cache
    try {
      ResolveCrsSpec("EPSG:99999");
      ADD_FAILURE() << "accepted EPSG:99999";
    } catch (const std::invalid_argument& error) {
      // Both rounds expect the same text, so a remembered refusal has to keep PROJ's reason with
      // it.
      EXPECT_STREQ(error.what(),
                   "--crs EPSG:99999: not a coordinate system that PROJ understands "
                   "(crs not found)");
    }
  }
}

// Everything the sidecars hold comes from PROJ; the aux file wraps it for
// GDAL with its axis order and XML escaping.
TEST(SidecarTexts, WrapProjsWktForGdalAndEsri) {
  // The mapping says which axis of the system each axis of the grid goes to. EPSG:4326 puts
  // latitude first, so x goes to axis 2 and y to axis 1, giving "2,1". The projected systems here
  // have easting first, and +proj=longlat has longitude first, so they keep "1,2".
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
    // Sizes are unsigned: without this check a text that is too short would wrap around in the
    // subtraction that cuts out the WKT.
    ASSERT_GT(aux.size(), head.size() + tail.size());
    EXPECT_EQ(aux.substr(aux.size() - tail.size()), tail) << c.spec;
    const std::string wkt = aux.substr(head.size(), aux.size() - tail.size() - head.size());
    // WKT is full of double quotes, so an unescaped one would show up here, and the next line
    // makes sure that the escaped ones are present.
    EXPECT_EQ(wkt.find_first_of("<>\"'\n"), std::string::npos) << wkt;
    EXPECT_NE(wkt.find("&quot;"), std::string::npos) << wkt;
    const std::string& prj = resolved.System->Prj;
    // The first line break must be the last character, which makes the .prj a single line. An
    // empty text would also pass, because both sides would then be npos, but the next check stops
    // it.
    EXPECT_EQ(prj.find('\n'), prj.size() - 1) << prj;
    EXPECT_NE(prj.find("GEOGCS[\""), std::string::npos) << prj;
  }
}

}  // namespace
}  // namespace corvamap
