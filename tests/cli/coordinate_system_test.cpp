// The coordinate system files beside a grid, through the real executable,
// each checked by an independent reader: GDAL for EPSG systems, PROJ's
// projinfo for systems built from a parameter file (GDAL misreads those).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "ref_fixtures.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::RunCliIn;
using testing::ShellQuoted;
using testing::TDocFile;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

using testing::kGaussKrugerRef;

// A conic with two standard parallels, so no scale factor is given. It also serves as the wrong
// file in the --crs lookup test, where its projection tells it from the Gauss-Krueger one.
const std::string kLambertRef =
    "ref. system : Lambert for the plains\n"
    "projection  : Lambert Conformal Conic\n"
    "datum       : WGS84\n"
    "delta WGS84 : 0 0 0\n"
    "ellipsoid   : WGS 84\n"
    "major s-ax  : 6378137\n"
    "minor s-ax  : 6356752.314245\n"
    "origin long : -100\n"
    "origin lat  : 40\n"
    "origin X    : 1000000\n"
    "origin Y    : 0\n"
    "scale fac   : na\n"
    "units       : m\n"
    "parameters  : 2\n"
    "stand ln 1  : 33\n"
    "stand ln 2  : 45\n";

// WKT as one terrain toolkit writes it in "ref. system".
const char* const kUtm30Wkt =
    "PROJCS[\"WGS 84 / UTM zone 30N\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\","
    "6378137,298.257223563]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],PARAMETER["
    "\"central_meridian\",-3],PARAMETER[\"scale_factor\",0.9996],PARAMETER[\"false_easting\","
    "500000],PARAMETER[\"false_northing\",0],UNIT[\"metre\",1]]";

// A system bound to WGS 84 through a grid file that a header must not open.
const char* const kGridShiftWkt =
    "BOUNDCRS[SOURCECRS[GEOGCRS[\"x\",DATUM[\"d\",ELLIPSOID[\"Clarke 1866\",6378206.4,"
    "294.978698213898]],CS[ellipsoidal,2],AXIS[\"lat\",north],AXIS[\"lon\",east],ANGLEUNIT["
    "\"degree\",0.0174532925199433]]],TARGETCRS[GEOGCRS[\"WGS 84\",DATUM[\"World Geodetic "
    "System 1984\",ELLIPSOID[\"WGS 84\",6378137,298.257223563]],CS[ellipsoidal,2],AXIS[\"lat\","
    "north],AXIS[\"lon\",east],ANGLEUNIT[\"degree\",0.0174532925199433]]],"
    "ABRIDGEDTRANSFORMATION[\"t\",METHOD[\"NTv2\",ID[\"EPSG\",9615]],PARAMETERFILE[\"Latitude "
    "and longitude difference file\",\"/etc/passwd\"]]]";

// Runs a shell command and returns its output with stderr mixed in, so a tool's complaint shows up
// in the failed comparison. The exit status is not passed on, and a pipe that cannot be opened
// gives an empty text.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    // The buffer is not zero-terminated, so exactly the n bytes read are appended.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// The shell's own lookup, which exits with 0 only when the name is found.
bool HasTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null").c_str()) == 0;
}

// The system of the side file as PROJ reads it, WKT unescaped from the XML.
std::string ProjStringOfSideFile(const TTempDir& dir) {
  std::string xml = ReadFile(dir / "dem.grd.aux.xml");
  // Finds the end of the opening tag, past any attributes, and steps over it. Without an SRS
  // element both searches give npos, the + 1 wraps to 0, and the whole file is taken as the WKT.
  const std::size_t start = xml.find('>', xml.find("<SRS")) + 1;
  std::string wkt = xml.substr(start, xml.find("</SRS>") - start);
  // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;" first
  // would let a later pass turn it into "<". The first pair spells out its type because the list's
  // element type is deduced from it.
  for (const auto& [entity, text] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                     {"&apos;", "'"},
                                     {"&lt;", "<"},
                                     {"&gt;", ">"},
                                     {"&amp;", "&"}}) {
    // Searches from the start each time; it ends because each replacement is shorter than its
    // entity.
    for (std::size_t at; (at = wkt.find(entity)) != std::string::npos;) {
      wkt.replace(at, entity.size(), text);
    }
  }
  WriteFile(dir / "wkt.txt", wkt);
  // The @ makes projinfo read the definition from the file. The result is a PROJ string on one
  // line, in which the callers look for single parameters.
  return Output("projinfo -q -o PROJ --single-line @" + ShellQuoted(dir / "wkt.txt"));
}

// One header and command line with the system they must lead to. The members from warning on have
// defaults, so a plain row needs only the first four.
struct TSystemCase {
  const char* name;
  const char* refSystem;
  std::vector<std::string> arguments;  // before the image
  // The first entry alone chooses the reader. Many of the projinfo parts end in a space so that a
  // longer number cannot match: "+k=1 " is not found in "+k=1.5 ".
  std::vector<std::string> expected;  // EPSG:N for gdalsrsinfo, else projinfo parts; none: no files
  const char* warning = "";           // in stderr; "" for none
  const char* refFile = nullptr;      // written beside the image, with refText
  std::string refText{};
  // Writes dem.rdc and dem.rst in place of dem.doc and dem.img; the grid is named dem.grd either
  // way.
  bool newerLayout = false;
};

// GoogleTest finds this by its name and prints a case with it. Without it the struct's raw bytes
// would be shown.
void PrintTo(const TSystemCase& c, std::ostream* out) {
  *out << c.name;
}

class CoordinateSystemTest : public ::testing::TestWithParam<TSystemCase> {};

// Builds the image and any parameter file, runs the program, then checks in turn its stderr, which
// files exist, and what an outside tool makes of them.
TEST_P(CoordinateSystemTest, FilesBesideTheGridNameTheSystem) {
  const TSystemCase& c = GetParam();
  if (!HasTool("gdalsrsinfo") || !HasTool("projinfo")) GTEST_SKIP() << "no GDAL or PROJ tools";
  const TTempDir dir;
  if (c.newerLayout) {
    WriteFile(dir / "dem.rdc", TRdcFile().Set("ref. system", c.refSystem).Text());
    WriteFile(dir / "dem.rst", "\x0a\x14\x1e\x28\x32\x3c");
  } else {
    TDocFile doc;
    doc.refSystem = c.refSystem;
    WriteFile(dir / "dem.doc", doc.Text());
    WriteFile(dir / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
  }
  if (c.refFile != nullptr) WriteFile(dir / c.refFile, c.refText);
  std::vector<std::string> arguments = c.arguments;
  arguments.push_back(c.newerLayout ? "dem.rst" : "dem.img");

  ASSERT_EQ(RunCliIn(dir.Path(), arguments), 0) << ReadFile(dir / ".err");
  const std::string err = ReadFile(dir / ".err");
  if (*c.warning != '\0') {
    EXPECT_NE(err.find(c.warning), std::string::npos) << err;
    // One line break means one line: the warning is neither repeated nor followed by another.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  } else {
    EXPECT_EQ(err, "");
  }
  const bool written = !c.expected.empty();
  // In these cases the two files come together or not at all. A row with nothing expected asserts
  // that both are absent.
  ASSERT_EQ(std::filesystem::exists(dir / "dem.grd.aux.xml"), written);
  ASSERT_EQ(std::filesystem::exists(dir / "dem.prj"), written);
  if (!written) return;
  // The first line break must also be the last byte, so the WKT stands on a single line: in a file
  // of 100 bytes it is found at 99.
  EXPECT_EQ(ReadFile(dir / "dem.prj").find('\n'), ReadFile(dir / "dem.prj").size() - 1);
  if (c.expected.front().starts_with("EPSG:")) {
    // GDAL is given the grid, not the side file, so this also shows that it finds the system by
    // itself. The output is compared whole, and since stderr is mixed in, a warning from GDAL
    // fails the case too.
    EXPECT_EQ(Output("gdalsrsinfo -o epsg " + ShellQuoted(dir / "dem.grd")),
              "\n" + c.expected.front() + "\n\n");
    return;
  }
  const std::string proj = ProjStringOfSideFile(dir);
  for (const std::string& part : c.expected) EXPECT_NE(proj.find(part), std::string::npos) << proj;
}

// EPSG numbers the WGS 84 UTM zones as 32600 plus the zone in the north and 32700 plus the zone in
// the south, so utm-30n gives 32630 and UTM-33S gives 32733. In the control byte row the name
// holds one real byte 1, as the hex escape ends at the "n", while the warning must show it as the
// four characters \x01.
INSTANTIATE_TEST_SUITE_P(
    Systems, CoordinateSystemTest,
    ::testing::Values(
        TSystemCase{"plane", "plane", {}, {}}, TSystemCase{"latlong", "latlong", {}, {"EPSG:4326"}},
        TSystemCase{"utm_north", "utm-30n", {}, {"EPSG:32630"}},
        TSystemCase{"utm_south_newer_layout", "UTM-33S", {}, {"EPSG:32733"}, "", nullptr, {}, true},
        TSystemCase{"state_plane_nad83", "spc83tx1", {}, {"EPSG:32137"}},
        TSystemCase{"state_plane_nad27", "spc27tx1", {}, {"EPSG:32037"}},
        TSystemCase{"ref_transverse_mercator_with_shift",
                    "gk3",
                    {},
                    {"+proj=tmerc", "+lon_0=9 ", "+k=1 ", "+x_0=3500000 ", "+towgs84=606,23,413"},
                    "",
                    "gk3.ref",
                    kGaussKrugerRef},
        TSystemCase{"ref_lambert_two_parallels_upper_case_file",
                    "plains",
                    {},
                    {"+proj=lcc", "+lat_1=33 ", "+lat_2=45 ", "+lat_0=40 ", "+lon_0=-100 ",
                     "+x_0=1000000 "},
                    "",
                    "PLAINS.REF",
                    kLambertRef},
        TSystemCase{"unknown_name", "nosuchsystem", {}, {}, "\"nosuchsystem\" not understood"},
        TSystemCase{
            "control_bytes_shown", "bad\x01name", {}, {}, "\"bad\\x01name\" not understood"},
        TSystemCase{"header_wkt", kUtm30Wkt, {}, {"EPSG:32630"}},
        TSystemCase{"header_epsg_code", "EPSG:2056", {}, {"EPSG:2056"}},
        TSystemCase{"header_proj_string", "+proj=utm +zone=31 +datum=WGS84", {}, {"EPSG:32631"}},
        TSystemCase{"header_proj_string_naming_a_file",
                    "+init=epsg:4326",
                    {},
                    {},
                    "(+init names files, which a header may not)"},
        TSystemCase{"header_proj_string_naming_a_grid",
                    "+proj=longlat +ellps=clrk66 +nadgrids=/etc/passwd",
                    {},
                    {},
                    "(+nadgrids names files, which a header may not)"},
        TSystemCase{"header_wkt_naming_a_grid",
                    kGridShiftWkt,
                    {},
                    {},
                    "(its PARAMETERFILE names a file, which a header may not)"},
        TSystemCase{"crs_option_replaces_plane", "plane", {"--crs", "EPSG:2056"}, {"EPSG:2056"}},
        TSystemCase{"crs_none", "utm-30n", {"--crs", "none"}, {}},
        TSystemCase{"crs_plane", "utm-30n", {"--crs", "plane"}, {}},
        TSystemCase{"crs_header_name_utm", "plane", {"--crs", "utm-30n"}, {"EPSG:32630"}},
        TSystemCase{"crs_header_name_latlong", "plane", {"--crs", "latlong"}, {"EPSG:4326"}},
        TSystemCase{"crs_header_name_state_plane", "plane", {"--crs=spc83tx1"}, {"EPSG:32137"}},
        TSystemCase{"crs_parameter_file_in_the_current_folder",
                    "utm-30n",
                    {"--crs", "mygrid"},
                    {"+proj=tmerc", "+lon_0=9 ", "+x_0=3500000 ", "+towgs84=606,23,413"},
                    "",
                    "mygrid.ref",
                    kGaussKrugerRef},
        TSystemCase{"crs_parameter_file_by_path",
                    "plane",
                    {"--crs", "./lambert.ref"},
                    {"+proj=lcc", "+lat_1=33 ", "+lat_2=45 "},
                    "",
                    "lambert.ref",
                    kLambertRef},
        TSystemCase{"crs_option_replaces_an_unknown_name",
                    "nosuchsystem",
                    {"--crs=+proj=utm +zone=31 +datum=WGS84"},
                    {"EPSG:32631"}}),
    [](const ::testing::TestParamInfo<TSystemCase>& param) { return param.param.name; });

// A parameter file's lines for a datum with a shift, on a transverse
// Mercator (every row shares the projection; the datum is what differs).
std::string ShiftedRef(const std::string& datum, const std::string& shift, const std::string& major,
                       const std::string& minor) {
  // The datum, its shift and the two axes are taken as text, so they reach the file digit for
  // digit as a row gives them.
  return "ref. system : a shifted system\nprojection  : Transverse Mercator\ndatum       : " +
         datum + "\ndelta WGS84 : " + shift +
         "\nellipsoid   : its ellipsoid\nmajor s-ax  : " + major + "\nminor s-ax  : " + minor +
         "\norigin long : 9\norigin lat  : 0\norigin X    : 500000\norigin Y    : 0\n"
         "scale fac   : 0.9996\nunits       : m\n";
}

// The datum of the system in `file` (WKT) as PROJ reads it: EPSG's name
// where PROJ resolved the datum, the WKT's own otherwise.
std::string DatumOf(const std::filesystem::path& file) {
  // Going through projinfo brings the ESRI text of a .prj and the side file's WKT to one form, so
  // that their datum names can be compared.
  const std::string wkt = Output("projinfo -q -o WKT2_2019 @" + ShellQuoted(file));
  const std::size_t datum = wkt.find("DATUM[\"");
  if (datum == std::string::npos) return "";
  // 7 is the length of DATUM[" with its quote. If that stands at 20, the name starts at 27; with
  // the closing quote at 37 the length is 37 - 20 - 7 = 10, as for Amersfoort.
  return wkt.substr(datum + 7, wkt.find('"', datum + 7) - datum - 7);
}

// The .prj names the datum the side file holds, so that an ESRI reader
// places the grid where GDAL does; where no ESRI reader could know the
// datum there is no .prj, and one warning says so.
TEST(ParameterFileDatum, PrjNamesTheDatumOfTheSideFileOrIsNotWritten) {
  if (!HasTool("projinfo")) GTEST_SKIP() << "no PROJ tools";
  // The last two rows get no .prj for different reasons: "Local 1950" is not a datum name to be
  // known, while ED50 is one but comes with axes other than those in the ed50 row above. The name
  // alone is therefore not enough.
  const struct {
    const char* name;
    std::string refText;
    const char* datum;  // as EPSG names it; "" for no .prj
  } cases[] = {
      {"nad27", ShiftedRef("NAD27", "-8 160 176", "6378206.4", "6356583.8"),
       "North American Datum 1927"},
      {"ed50", ShiftedRef("ED50", "-87 -98 -121", "6378388", "6356911.946"), "European Datum 1950"},
      {"rd", ShiftedRef("RD", "593 26 478", "6377397.155", "6356078.963"), "Amersfoort"},
      {"dhdn", ShiftedRef("DHDN", "582 105 414", "6377397.155", "6356078.963"),
       "Deutsches Hauptdreiecksnetz"},
      {"potsdam", kGaussKrugerRef, "Deutsches Hauptdreiecksnetz"},
      {"local", ShiftedRef("Local 1950", "10 20 30", "6378388", "6356911.946"), ""},
      {"ed50_other_axes", ShiftedRef("ED50", "-87 -98 -121", "6378137", "6356752.314"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TTempDir dir;
    TDocFile doc;
    doc.refSystem = "shifted";
    WriteFile(dir / "dem.doc", doc.Text());
    WriteFile(dir / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
    WriteFile(dir / "shifted.ref", c.refText);
    ASSERT_EQ(RunCliIn(dir.Path(), {"dem.img"}), 0) << ReadFile(dir / ".err");
    const std::string err = ReadFile(dir / ".err");
    // Required in every row: a datum that keeps the .prj from being written does not hold back the
    // side file.
    ASSERT_TRUE(std::filesystem::exists(dir / "dem.grd.aux.xml"));
    // An empty datum marks the rows without a .prj. They end here, as there is no second name to
    // compare.
    if (*c.datum == '\0') {
      EXPECT_FALSE(std::filesystem::exists(dir / "dem.prj"));
      EXPECT_NE(err.find("no .prj is written"), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      continue;
    }
    EXPECT_EQ(err, "");
    EXPECT_EQ(DatumOf(dir / "dem.prj"), c.datum) << ReadFile(dir / "dem.prj");
    // Called for the file it writes; the returned string is not needed.
    ProjStringOfSideFile(dir);  // leaves the side file's WKT in wkt.txt
    EXPECT_EQ(DatumOf(dir / "wkt.txt"), c.datum) << ReadFile(dir / "wkt.txt");
  }
}

// Each test starts in a folder of its own with a valid image in UTM zone 30 north, and replaces or
// moves these files as it needs.
class CoordinateSystemRunTest : public ::testing::Test {
 protected:
  CoordinateSystemRunTest() {
    TDocFile doc;
    doc.refSystem = "utm-30n";
    WriteFile(dir_ / "dem.doc", doc.Text());
    WriteFile(dir_ / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
  }
  TTempDir dir_;
};

// A header's WKT that PROJ cannot read is quoted once, cut at 80
// characters, in one warning line.
TEST_F(CoordinateSystemRunTest, ADefinitionNotUnderstoodIsQuotedOnceAndShort) {
  TDocFile doc;
  // The bracket is never closed, and the definition runs far past the length that may be quoted.
  doc.refSystem = "PROJCS[\"broken\"," + std::string(1000, 'x');
  WriteFile(dir_ / "dem.doc", doc.Text());
  ASSERT_EQ(RunCliIn(dir_.Path(), {"dem.img"}), 0) << ReadFile(dir_ / ".err");
  const std::string err = ReadFile(dir_ / ".err");
  // PROJCS["broken", has 16 characters, so 64 of the x's fill the quote up to 80 before the dots.
  // Position 0 means that nothing comes before the warning.
  EXPECT_EQ(err.find("Coordinate system \"PROJCS[\"broken\"," + std::string(64, 'x') + "...\""), 0u)
      << err;
  // Looks behind the dots for a run of ten x's, which would mean that the reason given there
  // repeats the definition.
  EXPECT_EQ(err.find("xxxxxxxxxx", err.find("...")), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(CoordinateSystemRunTest, NoFilesWithoutAGridOnDisk) {
  // With "-" the grid goes to standard output, so there is no file for companions to stand beside.
  // Both names they might take are checked, from the image and from the "-".
  EXPECT_EQ(RunCliIn(dir_.Path(), {"-o", "-", "dem.img"}), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.prj"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "-.prj"));

  // Put there before the failing run, to show that a failure neither replaces nor removes a .prj
  // that was there before.
  WriteFile(dir_ / "dem.prj", "the user's own");
  WriteFile(dir_ / "dem.img", "\x0a\x14");  // too short: the run fails
  EXPECT_EQ(RunCliIn(dir_.Path(), {"dem.img"}), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd.aux.xml"));
  EXPECT_EQ(ReadFile(dir_ / "dem.prj"), "the user's own");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    ++files;
  }
  // The exact count also catches a temporary file under a name that the checks above do not know.
  EXPECT_EQ(files, 5u) << "dem.doc, dem.img, dem.prj, .out, .err";
}

// A name that only looks like a zone is refused saying why, before any
// image is read.
TEST_F(CoordinateSystemRunTest, ANoZoneIsAUsageErrorSayingWhy) {
  // Status 2 marks a command line that is refused, against 1 for a run that fails.
  EXPECT_EQ(RunCliIn(dir_.Path(), {"--crs", "utm-99n", "dem.img"}), 2);
  const std::string err = ReadFile(dir_ / ".err");
  // Only the first line is compared, so that whatever may follow the reason does not matter.
  EXPECT_EQ(err.substr(0, err.find('\n')),
            "corvamap-cli: --crs utm-99n: no UTM zone utm-99n (zones are 1 to 60, n or s)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));
}

// A parameter file named by --crs is looked for in the current folder (then
// in $IDRISIDIR/georef), once for the run: not beside each image.
TEST_F(CoordinateSystemRunTest, AParameterFileNameIsLookedForInTheCurrentFolder) {
  // projinfo is needed only at the end, to tell which of the two parameter files was read.
  if (!HasTool("projinfo")) GTEST_SKIP() << "no PROJ tools";
  std::filesystem::create_directory(dir_ / "maps");
  // Moves the image away from the folder the program runs in, so that "beside the image" and "the
  // current folder" become two places.
  for (const char* file : {"dem.doc", "dem.img"}) {
    std::filesystem::rename(dir_ / file, dir_ / ("maps/" + std::string(file)));
  }
  // A decoy: a valid file of the right name beside the image. Were it used, the run would succeed
  // instead of being refused with status 2.
  WriteFile(dir_ / "maps/mygrid.ref", kLambertRef);
  EXPECT_EQ(RunCliIn(dir_.Path(), {"--crs", "mygrid", "maps/dem.img"}), 2);
  EXPECT_NE(ReadFile(dir_ / ".err").find("--crs mygrid: "), std::string::npos)
      << ReadFile(dir_ / ".err");

  // Now the name exists in both places with different projections. Transverse Mercator in the
  // result shows that the current folder's file was taken; the decoy would give "+proj=lcc".
  WriteFile(dir_ / "mygrid.ref", kGaussKrugerRef);
  ASSERT_EQ(RunCliIn(dir_.Path(), {"--crs", "mygrid", "maps/dem.img"}), 0)
      << ReadFile(dir_ / ".err");
  // The helper reads dem.grd.aux.xml at the top of the folder, while the program wrote it beside
  // the image in maps.
  std::filesystem::rename(dir_ / "maps/dem.grd.aux.xml", dir_ / "dem.grd.aux.xml");
  const std::string proj = ProjStringOfSideFile(dir_);
  EXPECT_NE(proj.find("+proj=tmerc"), std::string::npos) << proj;
}

TEST_F(CoordinateSystemRunTest, ASpecPROJRefusesIsAUsageError) {
  // The spec has the form of an EPSG code but names no entry, so the refusal has to come from
  // PROJ's lookup and not from a check of the spelling.
  EXPECT_EQ(RunCliIn(dir_.Path(), {"--crs", "EPSG:99999999", "dem.img"}), 2);
  // PROJ's own reason ends the line.
  EXPECT_NE(ReadFile(dir_ / ".err")
                .find("--crs EPSG:99999999: not a coordinate system that PROJ "
                      "understands (crs not found)\n"),
            std::string::npos)
      << ReadFile(dir_ / ".err");
  // The image itself is valid, so a missing grid shows that the bad option stopped the run before
  // anything was written.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "dem.grd"));
}

}  // namespace
}  // namespace corvamap
