/*
 * Composes IDRISI parameter files as text, writes them to a temporary folder, resolves them by
 * name and checks the system that comes back. RefText and Origin build the files, and
 * ProjStringOfAux reads the resulting side file back through PROJ, so parameters are compared by
 * meaning and not by WKT spelling. Later tests cover where files are looked for, how results are
 * kept apart, and use from several threads. The fixture clears IDRISIDIR first, so that only
 * folders made by a test can answer.
 */
#include <gtest/gtest.h>
#include <proj.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "crs/in_process_systems.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// The parameter file lines of one system, in IDRISI's layout.
std::string RefText(const std::string& projection, const std::string& datum,
                    const std::string& delta, const std::string& major, const std::string& minor,
                    const std::string& origin, const std::string& lines = "") {
  // The origin block and the extra lines are pasted in as they are, so each must consist of whole
  // lines ending in CR LF. An empty origin gives a file without origin, scale and unit lines, as
  // the geographic cases use it.
  return "ref. system : a test system\r\nprojection  : " + projection +
         "\r\ndatum       : " + datum + "\r\ndelta WGS84 : " + delta +
         "\r\nellipsoid   : the ellipsoid\r\nmajor s-ax  : " + major +
         "\r\nminor s-ax  : " + minor + "\r\n" + origin + lines;
}

std::string Origin(const std::string& lon, const std::string& lat, const std::string& x,
                   const std::string& y, const std::string& scale, const std::string& units) {
  // Numbers are passed as text so that a case can fix the exact digits, or give "na" for a value
  // the file leaves out.
  return "origin long : " + lon + "\r\norigin lat  : " + lat + "\r\norigin X    : " + x +
         "\r\norigin Y    : " + y + "\r\nscale fac   : " + scale + "\r\nunits       : " + units +
         "\r\n";
}

// The lines as other writers spell their labels: as in the .rdc header,
// without blanks or dots, in any case, "=" for ":".
std::string Respelled(std::string text) {
  // Each spelling on the left must occur in the text, and only its first occurrence is changed. A
  // text without "stand ln 1" would make find return npos and replace throw std::out_of_range.
  const std::pair<std::string, std::string> spellings[] = {
      {"ref. system :", "ref.system ="}, {"projection  :", "Projection="},
      {"delta WGS84 :", "deltawgs84 :"}, {"origin long :", "Origin.Long ="},
      {"stand ln 1  :", "standln1:"},
  };
  for (const auto& [written, respelled] : spellings) {
    text.replace(text.find(written), written.size(), respelled);
  }
  return text;
}

std::string XmlUnescaped(std::string text) {
  // The ampersand comes last: "&amp;quot;" must end as "&quot;", and undoing "&amp;" first would
  // turn it into a plain quote.
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    // The search goes on one past the character just put in, so that character is not examined
    // again.
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

// The WKT of the aux file read back by PROJ, as a PROJ string: what a
// reader of the sidecar gets, parameter by parameter.
std::string ProjStringOfAux(const std::string& aux) {
  // Skips to the end of the opening SRS tag, whatever attributes it has, and takes the text up to
  // the closing tag.
  const std::size_t start = aux.find('>', aux.find("<SRS")) + 1;
  const std::string wkt = XmlUnescaped(aux.substr(start, aux.find("</SRS>") - start));
  const std::unique_ptr<PJ, decltype(&proj_destroy)> crs(proj_create(nullptr, wkt.c_str()),
                                                         proj_destroy);
  // Failures come back as text instead of stopping the test, so the comparison in the caller
  // prints the WKT that PROJ refused.
  if (!crs) return "PROJ cannot read " + wkt;
  // The characters belong to the PROJ object. The returned std::string copies them before that
  // object is destroyed at the end of the function.
  const char* text = proj_as_proj_string(nullptr, crs.get(), PJ_PROJ_5, nullptr);
  return text == nullptr ? "no PROJ string" : text;
}

class RefSystemTest : public ::testing::Test {
 protected:
  RefSystemTest() {
    const char* idrisi = std::getenv("IDRISIDIR");
    if (idrisi != nullptr) saved_ = idrisi;
    // Kept apart from the saved text, because a variable set to an empty value is not the same as
    // one that was not set.
    hadIdrisi_ = idrisi != nullptr;
    unsetenv("IDRISIDIR");
  }
  ~RefSystemTest() override {
    if (hadIdrisi_) {
      setenv("IDRISIDIR", saved_.c_str(), 1);
    } else {
      // Removes a value that a test may have set, so that it does not reach the tests that run
      // after.
      unsetenv("IDRISIDIR");
    }
  }

  TCrsResolution Resolve(const std::string& name) {
    return ResolveReferenceSystem(name, dir_.Path().string());
  }

  TTempDir dir_;
  std::string saved_;
  bool hadIdrisi_ = false;
};

const std::string kWgs84Axes = "major s-ax  : 6378137\r\nminor s-ax  : 6356752.314\r\n";

// These files equal no EPSG system, so the name stays the title in the file; the next test holds
// the opposite cases. Each file goes through the aux text and back, which shows whether its
// parameters and datum shift survived.
TEST_F(RefSystemTest, WritesTheProjectionParametersAndDatumShiftOfTheFile) {
  // Lengths come back in metres: in "lcc-feet" the X origin of 2000000 US feet is 2000000 x
  // 1200/3937 = 609601.219202438. Its one standard parallel is also the latitude of origin, 40.
  // "lcc-two" and "respelled" expect the same result, because only the spelling of the labels
  // differs.
  const struct {
    const char* file;
    // The latitude of origin can mean the latitude of true scale: "mercator-true-scale" turns 41
    // into lat_ts=41, and "polar" turns 70 into lat_ts=70 with lat_0 fixed at 90.
    std::string text;
    // PROJ shortens a Transverse Mercator that fits a UTM zone: longitude 9, X origin 500000 and
    // scale 0.9996 come back as zone (9 + 183) / 6 = 32. "gk" has scale 1 and X origin 4500000, so
    // it is written out in full.
    const char* projString;  // as PROJ reads the written WKT back
    // A known datum name is not enough. "polar" says WGS84 but has the shift 1 2 3, so it is
    // written with its own axes and shift and gets no .prj. "local" has the axes of ED50 under a
    // name that is not known, with the same outcome.
    const char* prjDatum;    // "" for no .prj: no datum ESRI readers know
  } cases[] = {
      {"tm-shift",
       RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378388", "6356911.946",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "+proj=utm +zone=32 +ellps=intl +towgs84=-87,-98,-121,0,0,0,0 +units=m +no_defs +type=crs",
       "D_European_1950"},
      {"gk",
       RefText("Gauss-Kruger", "Potsdam", "598.1 73.7 418.2", "6377397.155", "6356078.963",
               Origin("12", "0", "4500000", "0", "1", "meters")),
       "+proj=tmerc +lat_0=0 +lon_0=12 +k=1 +x_0=4500000 +y_0=0 +ellps=bessel "
       "+towgs84=598.1,73.7,418.2,0,0,0,0 +units=m +no_defs +type=crs",
       "D_Deutsches_Hauptdreiecksnetz"},
      {"rd",
       RefText(
           "Oblique Stereographic", "RD", "593 26 478", "6377397.155", "6356078.963",
           Origin("5.38763888888889", "52.1561605555556", "155000", "463000", "0.9999079", "m")),
       "+proj=sterea +lat_0=52.1561605555556 +lon_0=5.38763888888889 +k=0.9999079 "
       "+x_0=155000 +y_0=463000 +ellps=bessel +towgs84=593,26,478,0,0,0,0 +units=m +no_defs "
       "+type=crs",
       "D_Amersfoort"},
      {"local",
       RefText("Transverse Mercator", "Local 1950", "10 20 30", "6378388", "6356911.946",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "+proj=utm +zone=32 +a=6378388 +rf=296.999998230594 +towgs84=10,20,30,0,0,0,0 +units=m "
       "+no_defs +type=crs",
       ""},
      {"lcc-two",
       RefText("Lambert Conformal Conic", "NAD27", "-8 160 176", "6378206.4", "6356583.8",
               Origin("-96", "23", "0", "0", "na", "m"),
               "parameters  : 2\r\nstand ln 1  : 29.5\r\nstand ln 2  : 45.5\r\n"),
       "+proj=lcc +lat_0=23 +lon_0=-96 +lat_1=29.5 +lat_2=45.5 +x_0=0 +y_0=0 +ellps=clrk66 "
       "+towgs84=-8,160,176,0,0,0,0 +units=m +no_defs +type=crs",
       "D_North_American_1927"},
      {"respelled",
       Respelled(RefText("Lambert Conformal Conic", "NAD27", "-8 160 176", "6378206.4", "6356583.8",
                         Origin("-96", "23", "0", "0", "na", "m"),
                         "parameters  : 2\r\nstand ln 1  : 29.5\r\nstand ln 2  : 45.5\r\n")),
       "+proj=lcc +lat_0=23 +lon_0=-96 +lat_1=29.5 +lat_2=45.5 +x_0=0 +y_0=0 +ellps=clrk66 "
       "+towgs84=-8,160,176,0,0,0,0 +units=m +no_defs +type=crs",
       "D_North_American_1927"},
      {"lcc-feet",
       RefText("lambert conformal conic", "NAD27", "-8 160 176", "6378206.4", "6356583.8",
               Origin("-100", "40", "2000000", "0", "na", "US ft"), "stand ln 1  : 40\r\n"),
       "+proj=lcc +lat_1=40 +lat_0=40 +lon_0=-100 +k_0=1 +x_0=609601.219202438 +y_0=0 "
       "+ellps=clrk66 +towgs84=-8,160,176,0,0,0,0 +units=us-ft +no_defs +type=crs",
       "D_North_American_1927"},
      {"albers",
       RefText("Albers Equal Area Conic", "NAD83", "0 0 0", "6378137", "6356752.314",
               Origin("-100", "20", "0", "0", "na", "m"),
               "stand ln 1  : 25\r\nstand ln 2  : 47\r\n"),
       "+proj=aea +lat_0=20 +lon_0=-100 +lat_1=25 +lat_2=47 +x_0=0 +y_0=0 +datum=NAD83 "
       "+units=m +no_defs +type=crs",
       "D_North_American_1983"},
      {"albers-apostrophe",
       RefText("Alber's Equal Area Conic", "NAD83", "0 0 0", "6378137", "6356752.314",
               Origin("-100", "20", "0", "0", "na", "m"),
               "stand ln 1  : 25\r\nstand ln 2  : 47\r\n"),
       "+proj=aea +lat_0=20 +lon_0=-100 +lat_1=25 +lat_2=47 +x_0=0 +y_0=0 +datum=NAD83 "
       "+units=m +no_defs +type=crs",
       "D_North_American_1983"},
      {"cylindrical-ea",
       RefText("CylindricalEA", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("10", "0", "0", "0", "na", "m"), "stand ln 1  : 20\r\n"),
       "+proj=cea +lat_ts=20 +lon_0=10 +x_0=0 +y_0=0 +datum=WGS84 +units=m +no_defs +type=crs",
       "D_WGS_1984"},
      {"hammer",
       RefText("Hammer Aitoff", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("15", "0", "0", "0", "na", "m")),
       "+proj=hammer +datum=WGS84 +lon_0=15 +x_0=0 +y_0=0 +wktext +no_defs +type=crs",
       "D_WGS_1984"},
      {"oblique-polar",
       RefText("Lambert Oblique Polar Azimuthal Equal Area", "WGS84", "0 0 0", "6378137",
               "6356752.314", Origin("10", "52", "0", "0", "na", "m")),
       "+proj=laea +lat_0=52 +lon_0=10 +x_0=0 +y_0=0 +datum=WGS84 +units=m +no_defs +type=crs",
       "D_WGS_1984"},
      {"mercator-true-scale",
       RefText("Mercator", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("0", "41", "0", "0", "na", "m")),
       "+proj=merc +lat_ts=41 +lon_0=0 +x_0=0 +y_0=0 +datum=WGS84 +units=m +no_defs +type=crs",
       "D_WGS_1984"},
      {"polar",
       RefText("North Polar Stereographic", "WGS84", "1 2 3", "6378137", "6356752.314",
               Origin("-45", "70", "0", "0", "na", "m")),
       "+proj=stere +lat_0=90 +lat_ts=70 +lon_0=-45 +x_0=0 +y_0=0 +a=6378137 "
       "+rf=298.257220143428 +towgs84=1,2,3,0,0,0,0 +units=m +no_defs +type=crs",
       ""},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / (std::string(c.file) + ".ref"), c.text);
    // Resolved by the name without its extension, as an image header would give it.
    const TCrsResolution resolved = Resolve(c.file);
    ASSERT_TRUE(resolved.System) << c.file << ": " << resolved.Reason;
    EXPECT_EQ(ProjStringOfAux(resolved.System->AuxXml), c.projString) << c.file;
    // The attribute starts at 20 because 12 characters of "<PAMDataset>", a line break, two blanks
    // and "<SRS " come before it. The order is "1,2" as the first axis is easting.
    EXPECT_EQ(resolved.System->AuxXml.find("dataAxisToSRSAxisMapping=\"1,2\""), 20u) << c.file;
    EXPECT_EQ(resolved.System->Name, "a test system") << c.file;
    // A system can come together with a reason: the aux text is still given, and the reason tells
    // the user why the .prj is missing and for which file.
    if (*c.prjDatum == '\0') {
      EXPECT_EQ(resolved.System->Prj, "") << c.file;
      EXPECT_NE(resolved.Reason.find("no .prj is written"), std::string::npos) << resolved.Reason;
      EXPECT_NE(resolved.Reason.find(c.file), std::string::npos) << resolved.Reason;
      continue;
    }
    EXPECT_EQ(resolved.Reason, "") << c.file;
    // The .prj holds the title with its blanks turned into underscores.
    EXPECT_NE(resolved.System->Prj.find("PROJCS[\"a_test_system\""), std::string::npos)
        << resolved.System->Prj;
    EXPECT_NE(resolved.System->Prj.find(std::string("DATUM[\"") + c.prjDatum + "\""),
              std::string::npos)
        << resolved.System->Prj;
  }
}

TEST_F(RefSystemTest, WritesTheEpsgSystemThatTheFileEquals) {
  // Equality allows for rounding: "minor-rounded" gives 6356752.3 where "utm30" gives 6356752.314,
  // and both are zone 30, as (-3 + 183) / 6 = 30. The datum may be written WGS84 or WGS 84, and
  // "ed50-geographic" matches although its shift is 0 0 0.
  const struct {
    const char* file;
    std::string text;
    const char* name;
  } cases[] = {
      {"utm30",
       RefText("Transverse Mercator", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("-3", "0", "500000", "0", "0.9996", "m")),
       "WGS 84 / UTM zone 30N"},
      {"texas",
       RefText("Lambert Conformal Conic", "NAD83", "0 0 0", "6378137", "6356752.314",
               Origin("-101.5", "34", "200000", "1000000", "na", "m"),
               "stand ln 1  : 34.65\r\nstand ln 2  : 36.1833333333333\r\n"),
       "NAD83 / Texas North"},
      {"conus",
       RefText("Albers Equal Area Conic", "NAD83", "0 0 0", "6378137", "6356752.314",
               Origin("-96", "23", "0", "0", "na", "m"),
               "stand ln 1  : 29.5\r\nstand ln 2  : 45.5\r\n"),
       "NAD83 / Conus Albers"},
      {"geographic", RefText("none", "WGS 84", "0 0 0", "6378137", "6356752.314", ""), "WGS 84"},
      {"minor-rounded",
       RefText("Transverse Mercator", "WGS84", "0 0 0", "6378137", "6356752.3",
               Origin("-3", "0", "500000", "0", "0.9996", "m")),
       "WGS 84 / UTM zone 30N"},
      {"etrs",
       RefText("Transverse Mercator", "ETRS89", "0 0 0", "6378137", "6356752.3",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "ETRS89 / UTM zone 32N"},
      {"ed50-geographic", RefText("none", "ED50", "0 0 0", "6378388", "6356911.946", ""), "ED50"},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / (std::string(c.file) + ".ref"), c.text);
    const TCrsResolution resolved = Resolve(c.file);
    ASSERT_TRUE(resolved.System) << c.file << ": " << resolved.Reason;
    // The EPSG name replaces the title "a test system" that each of these files carries.
    EXPECT_EQ(resolved.System->Name, c.name) << c.file;
  }
}

TEST_F(RefSystemTest, NamesTheDatumAsEpsgDoesElseAsTheFileDoes) {
  // In "other-axes" the name ED50 contradicts the axes 6378137 and 6356752.314, so the datum must
  // not be called European. In "local" the names of the datum and the ellipsoid are both taken
  // from the file.
  const struct {
    const char* file;
    std::string text;
    const char* auxDatum;
  } cases[] = {
      {"ed50",
       RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378388", "6356911.946",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "DATUM[&quot;European_Datum_1950&quot;"},
      {"local",
       RefText("Transverse Mercator", "Local 1950", "10 20 30", "6378388", "6356911.946",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "DATUM[&quot;Local 1950&quot;,SPHEROID[&quot;the ellipsoid&quot;"},
      {"other-axes",
       RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378137", "6356752.314",
               Origin("9", "0", "500000", "0", "0.9996", "m")),
       "DATUM[&quot;unknown using towgs84"},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / (std::string(c.file) + ".ref"), c.text);
    const TCrsResolution resolved = Resolve(c.file);
    ASSERT_TRUE(resolved.System) << c.file << ": " << resolved.Reason;
    // The search runs on the raw aux text, which is why the expected quotes are written as
    // entities.
    EXPECT_NE(resolved.System->AuxXml.find(c.auxDatum), std::string::npos)
        << resolved.System->AuxXml;
  }
}

// Titles of older files are in a Windows code page, and may hold any byte:
// the side file must stay well-formed XML in UTF-8.
TEST_F(RefSystemTest, WritesTheTitleAsWellFormedUtf8) {
  // The literal is split before "end" because a \x escape takes in every hex digit that follows,
  // and "e" is one.
  const char raw[] =
      "Gau\xdf-Kr\xfcger \xc3\xa9t\xc3\xa9\x01\x00"
      "end";
  // The length is given because the title contains a zero byte, at which a plain C string would
  // end. The 1 taken off is the closing zero of the array.
  const std::string title(raw, sizeof raw - 1);
  // An X origin of 400000 in place of 500000 keeps the file from equalling UTM zone 30N, whose
  // EPSG name would hide the title.
  std::string text = RefText("Transverse Mercator", "WGS84", "0 0 0", "6378137", "6356752.314",
                             Origin("-3", "0", "400000", "0", "0.9996", "m"));
  // 13 is the length of "a test system".
  text.replace(text.find("a test system"), 13, title);
  WriteFile(dir_ / "coded.ref", text);
  const TCrsResolution resolved = Resolve("coded");
  ASSERT_TRUE(resolved.System) << resolved.Reason;
  // The lone bytes df and fc are read as the letters they stand for in the code page and become
  // two bytes each. The pairs c3 a9 are valid UTF-8 already and stay. The control bytes 01 and 00
  // are not allowed in XML, so each becomes U+FFFD, the bytes ef bf bd.
  const std::string expected =
      "Gau\xc3\x9f-Kr\xc3\xbcger \xc3\xa9t\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd"
      "end";
  EXPECT_EQ(resolved.System->Name, expected);
  EXPECT_NE(resolved.System->AuxXml.find(expected), std::string::npos) << resolved.System->AuxXml;
}

TEST_F(RefSystemTest, GivesTheReasonForAFileItCannotUse) {
  // A value of "na" counts as missing, so "noaxis" is told that there is no minor axis, while
  // "six" is quoted as not being a number. The "garbled" text is built with an explicit length
  // because it begins with a zero byte.
  const struct {
    const char* file;
    std::string text;
    const char* reason;
  } cases[] = {
      {"robinson", RefText("Robinson", "WGS84", "0 0 0", "6378137", "6356752.314", ""),
       "projection \"Robinson\" is not supported"},
      {"nonumber", RefText("Mercator", "WGS84", "0 0 0", "6378137", "six", ""),
       "minor s-ax \"six\" is not a number"},
      {"noaxis", RefText("Mercator", "WGS84", "0 0 0", "6378137", "na", ""), "no minor s-ax"},
      {"shift", RefText("Mercator", "WGS84", "1 2", "6378137", "6356752.314", ""),
       "not three numbers"},
      {"nolcc",
       RefText("Lambert Conformal Conic", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("0", "0", "0", "0", "1", "m")),
       "no stand ln 1"},
      {"furlongs",
       RefText("Mercator", "WGS84", "0 0 0", "6378137", "6356752.314",
               Origin("0", "0", "0", "0", "1", "furlongs")),
       "units \"furlongs\""},
      {"garbled", std::string("\x00\xff\x1a:\n::\r\n", 8), "no projection"},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / (std::string(c.file) + ".ref"), c.text);
    const TCrsResolution resolved = Resolve(c.file);
    EXPECT_FALSE(resolved.System) << c.file;
    // Only a part of the reason is compared. The next check wants the file's name in it as well,
    // so that the user knows which file to correct.
    EXPECT_NE(resolved.Reason.find(c.reason), std::string::npos) << resolved.Reason;
    EXPECT_NE(resolved.Reason.find(c.file), std::string::npos) << resolved.Reason;
  }
}

// Equals an EPSG system, so the tests below can tell by its name that the file was found and read.
const std::string kUtm30 = RefText("Transverse Mercator", "WGS84", "0 0 0", "6378137",
                                   "6356752.314", Origin("-3", "0", "500000", "0", "0.9996", "m"));

TEST_F(RefSystemTest, FindsTheFileInAnyOfItsCasesBesideTheImage) {
  // The name may differ from the file in case, in the stem as well as in the extension, and blanks
  // around it are dropped. The files pile up in one folder during the loop, so their stems must
  // differ in more than case.
  const struct {
    const char* onDisk;
    const char* name;
  } cases[] = {{"Mixed.ref", "Mixed"},
               {"lower.ref", "LOWER"},
               {"UPPER.REF", "upper"},
               {"Ext.REF", "Ext"},
               {"padded.ref", " padded "}};
  for (const auto& c : cases) {
    WriteFile(dir_ / c.onDisk, kUtm30);
    const TCrsResolution resolved = Resolve(c.name);
    ASSERT_TRUE(resolved.System) << c.onDisk << ": " << resolved.Reason;
    EXPECT_EQ(resolved.System->Name, "WGS 84 / UTM zone 30N");
  }
}

TEST_F(RefSystemTest, LooksInIdrisisGeorefFolderAfterTheImagesFolder) {
  TTempDir idrisi;
  std::filesystem::create_directory(idrisi.Path() / "georef");
  WriteFile(idrisi / "georef/shared.ref", kUtm30);
  // Not found while IDRISIDIR is unset. The same name resolves after setenv, so a miss must not be
  // remembered.
  EXPECT_FALSE(Resolve("shared").System);
  setenv("IDRISIDIR", idrisi.Path().c_str(), 1);
  const TCrsResolution resolved = Resolve("shared");
  ASSERT_TRUE(resolved.System) << resolved.Reason;
  EXPECT_EQ(resolved.System->Name, "WGS 84 / UTM zone 30N");

  // A file beside the image comes first.
  WriteFile(dir_ / "shared.ref",
            RefText("Transverse Mercator", "WGS84", "0 0 0", "6378137", "6356752.314",
                    Origin("3", "0", "500000", "0", "0.9996", "m")));
  // Central meridian 3 is zone (3 + 183) / 6 = 31, while the shared file gives 30, so the name
  // shows which of the two folders answered.
  EXPECT_EQ(Resolve("shared").System->Name, "WGS 84 / UTM zone 31N");
}

TEST_F(RefSystemTest, NamesTheMissingFileAndWhyABuiltinNameDidNotServe) {
  EXPECT_EQ(Resolve("mygrid").Reason,
            "no parameter file mygrid.ref beside the image or in $IDRISIDIR/georef");
  // A name that looks built-in but names no zone is still looked for as a parameter file, so the
  // reason has to mention both failures.
  const TCrsResolution utm = Resolve("utm-61n");
  EXPECT_NE(utm.Reason.find("utm-61n"), std::string::npos) << utm.Reason;
  EXPECT_NE(utm.Reason.find("no parameter file utm-61n.ref"), std::string::npos) << utm.Reason;
}

// Systems are kept by what the file defines and shows, never by the name:
// one name names another file in each folder, and a file may change.
TEST_F(RefSystemTest, OneNameInTwoFoldersGivesTheSystemOfEachFile) {
  // The two definitions differ only in the central meridian: 9 for the first and 15, which is zone
  // 33, for the second.
  const std::string tm = RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378388",
                                 "6356911.946", Origin("9", "0", "500000", "0", "0.9996", "m"));
  const std::string other = RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378388",
                                    "6356911.946", Origin("15", "0", "500000", "0", "0.9996", "m"));
  const TTempDir second;
  WriteFile(dir_ / "mygrid.ref", tm);
  WriteFile(second / "mygrid.ref", other);
  const TCrsResolution first = Resolve("mygrid");
  // Asked again with nothing changed, to see that a repeated resolution gives the same text as the
  // first.
  const TCrsResolution again = Resolve("mygrid");
  // The same name with another image folder: a result kept under the name alone would wrongly
  // return the system of the first folder.
  const TCrsResolution beside = ResolveReferenceSystem("mygrid", second.Path().string());
  ASSERT_TRUE(first.System && again.System && beside.System);
  EXPECT_EQ(again.System->Prj, first.System->Prj);
  EXPECT_NE(beside.System->Prj, first.System->Prj);
  EXPECT_NE(ProjStringOfAux(beside.System->AuxXml).find("+zone=33"), std::string::npos)
      << ProjStringOfAux(beside.System->AuxXml);

  // The same definition under another title shows that title.
  std::string retitled = tm;
  // Only the title changes, so a result kept by its projection parameters alone would still show
  // the old one.
  retitled.replace(retitled.find("a test system"), 13, "another title");
  WriteFile(dir_ / "mygrid.ref", retitled);
  const TCrsResolution renamed = Resolve("mygrid");
  ASSERT_TRUE(renamed.System);
  EXPECT_EQ(renamed.System->Name, "another title");
  // A result already handed out must not change when the same name is resolved again later.
  EXPECT_EQ(first.System->Name, "a test system");
}

// Several threads at once, as the window's worker beside another: each
// resolution borrows its own PROJ context (run under ThreadSanitizer too).
TEST_F(RefSystemTest, ResolvesFromSeveralThreadsAtOnce) {
  // No other test here uses central meridian 21, so the threads meet a definition that the tests
  // above have not resolved.
  WriteFile(dir_ / "mygrid.ref",
            RefText("Transverse Mercator", "ED50", "-87 -98 -121", "6378388", "6356911.946",
                    Origin("21", "0", "500000", "0", "0.9996", "m")));
  const std::string folder = dir_.Path().string();
  const char* names[] = {"utm-30n", "spc83tx1", "mygrid", "latlong", "utm-12s", "nosuch"};
  std::vector<std::thread> threads;
  // One slot for each thread and name, 8 x 6 = 48, made before the threads start. The vector does
  // not grow afterwards, and each slot is written by one thread only, so no lock is needed.
  std::vector<std::string> found(8 * std::size(names));
  for (std::size_t t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing t while the threads
    // run. The rest is captured by reference and outlives them, as they are joined below.
    threads.emplace_back([&, t] {
      for (std::size_t i = 0; i < std::size(names); ++i) {
        // Each thread starts at another place in the list: thread 0 with utm-30n, thread 2 with
        // mygrid. Different names are thus in work at the same time, and after six threads the
        // order repeats.
        const std::size_t n = (i + t) % std::size(names);
        const TCrsResolution resolved = ResolveReferenceSystem(names[n], folder);
        found[t * std::size(names) + n] = resolved.System ? resolved.System->Name : "";
      }
    });
  }
  // All threads must have ended before the slots are read. The checks run here, on the main
  // thread, and the workers only store names.
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < 8; ++t) {
    EXPECT_EQ(found[t * std::size(names) + 0], "WGS 84 / UTM zone 30N");
    EXPECT_EQ(found[t * std::size(names) + 1], "NAD83 / Texas North");
    EXPECT_EQ(found[t * std::size(names) + 2], "a test system");
    EXPECT_EQ(found[t * std::size(names) + 5], "");
  }
}

}  // namespace
}  // namespace corvamap
