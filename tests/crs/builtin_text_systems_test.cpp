/*
 * Compares two faces that answer for coordinate systems: the built-in one, which works from a
 * fixed set of names, and the in-process one, which uses PROJ. The first three tests call each
 * face directly, so the face chosen for the process plays no part in them. The fixture at the end
 * chooses the built-in face with UseSystems and goes through the public functions, which act on
 * that choice. The choice outlives a test, so the fixture's destructor puts the in-process face
 * back.
 */
#include "crs/builtin_text_systems.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "crs/builtin_systems.h"
#include "crs/grid_system.h"
#include "crs/in_process_systems.h"
#include "crs/system_words.h"
#include "engine/base/visible_text.h"
#include "ref_fixtures.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

// The has_value comparison is an ASSERT because the lines after it dereference both systems. It
// leaves only this helper, so a caller's loop still goes on to its next name.
void ExpectSameAnswer(const TCrsResolution& builtin, const TCrsResolution& proj,
                      const std::string& asked) {
  EXPECT_EQ(builtin.Reason, proj.Reason) << asked;
  ASSERT_EQ(builtin.System.has_value(), proj.System.has_value()) << asked;
  // Both sides are empty here, since the assertion above has passed, and the equal reasons are the
  // whole answer.
  if (!proj.System) return;
  EXPECT_EQ(builtin.System->Name, proj.System->Name) << asked;
  EXPECT_EQ(builtin.System->AuxXml, proj.System->AuxXml) << asked;
  EXPECT_EQ(builtin.System->Prj, proj.System->Prj) << asked;
}

// Every built-in name, and the ways a header or --crs may write one, as
// PROJ's face answers it in this process.
TEST(BuiltinTextSystems, AnswerEveryBuiltinNameAsProjsFace) {
  std::vector<std::string> names = BuiltinSystemNames();
  // These vary case, blanks, a trailing tab and leading zeros: "utm-060s\t" has to be read as zone
  // 60 south, "utm-07n" as zone 7 north.
  const std::vector<std::string> writtenOtherwise{" LATLONG ",  "Lat/Long", "UTM-1N",
                                                  "utm-060s\t", "utm-07n",  "SPC83TX1",
                                                  "spc27hi1 ",  "plane",    " Plane "};
  names.insert(names.end(), writtenOtherwise.begin(), writtenOtherwise.end());
  for (const std::string& name : names) {
    // The folder does not exist, so neither face can find a parameter file beside the image and
    // the name alone decides.
    const TCrsResolution header = BuiltinTextSystems().ReferenceSystem(name, "/nonexistent");
    ExpectSameAnswer(header, InProcessSystems().ReferenceSystem(name, "/nonexistent"),
                     "header " + name);
    ExpectSameAnswer(BuiltinTextSystems().CrsSpec(name), InProcessSystems().CrsSpec(name),
                     "--crs " + name);
    // Two faces that both failed would also agree, so a system is demanded for each name except
    // those that mean a plane, where having none is the right answer.
    EXPECT_TRUE(header.System || NamesPlane(name)) << name;
  }
}

// What PROJ's face would read or parse is named, and no system given;
// a name of the built-in forms that names no zone says so first.
TEST(BuiltinTextSystems, KnowNothingElseSayingSo) {
  const TTempDir folder;
  // The file really lies in the folder passed below, so "mygrid" would resolve if this face read
  // parameter files.
  WriteFile(folder / "mygrid.ref", testing::kGaussKrugerRef);
  const std::string only = "this build knows the built-in systems only";
  const struct {
    std::string text;
    std::string reason;  // of a header's name
  } cases[] = {
      {"mygrid", only},
      {folder / "mygrid.ref", only},
      {"EPSG:4326", only},
      {"+proj=utm +zone=30 +datum=WGS84", only},
      {"GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]]]", only},
      {"utm-61n", "no UTM zone utm-61n (zones are 1 to 60, n or s), and " + only},
      {"SPC83TX9", "no state plane zone spc83tx9 known, and " + only},
  };
  for (const auto& c : cases) {
    // The reason writes a zone name in lower case: "SPC83TX9" is reported as spc83tx9.
    const TCrsResolution header =
        BuiltinTextSystems().ReferenceSystem(c.text, folder.Path().string());
    EXPECT_FALSE(header.System) << c.text;
    EXPECT_EQ(header.Reason, c.reason);
    // The answer for --crs is a reason and not an exception, unlike the empty spec of the next
    // test. It wraps the header's reason in parentheses and quotes the text in the spelling that
    // was given.
    const TCrsResolution spec = BuiltinTextSystems().CrsSpec(c.text);
    EXPECT_FALSE(spec.System) << c.text;
    EXPECT_EQ(spec.Reason, "Coordinate system \"" + ShortVisibleText(c.text) +
                               "\" of --crs not understood (" + c.reason +
                               "): no .prj or .grd.aux.xml is written");
  }
}

TEST(BuiltinTextSystems, RefuseAnEmptyCrsAsProjsFace) {
  // Blanks alone count as empty. Both faces must throw, so that a caller can handle the error
  // without knowing which face is chosen.
  for (const char* spec : {"", "  "}) {
    EXPECT_THROW(BuiltinTextSystems().CrsSpec(spec), std::invalid_argument) << '"' << spec << '"';
    EXPECT_THROW(InProcessSystems().CrsSpec(spec), std::invalid_argument) << '"' << spec << '"';
  }
}

// The public functions with the built-in face chosen, as a program without
// PROJ chooses it; PROJ's face chosen again after.
class BuiltinFaceChosen : public ::testing::Test {
 protected:
  BuiltinFaceChosen() { UseSystems(BuiltinTextSystems()); }
  ~BuiltinFaceChosen() override { UseSystems(InProcessSystems()); }

  // A 3 x 2 image whose header names `refSystem`, its grid in folder_.
  TConversionJob Job(const std::string& refSystem) const {
    // Jobs of one test share the output path, so the companion paths of two jobs can be compared
    // directly.
    TConversionJob job;
    job.HeaderText = TRdcFile().Set("ref. system", refSystem).Text();
    job.OutputPath = folder_ / "grid.grd";
    job.Columns = 3;
    job.Rows = 2;
    job.Contract = 1;
    job.XMax = 30;
    job.YMax = 20;
    return job;
  }

  TTempDir folder_;
  TBoxRecorder boxes_;
};

TEST_F(BuiltinFaceChosen, WritesTheCompanionsOfProjsFace) {
  for (const char* name : {"utm-30n", "latlong", "spc27tx1"}) {
    TConversionJob builtin = Job(name);
    AttachSystemNamedByHeader(builtin);
    // The choice is switched in the middle of the test so that the second job, with the same
    // header and path, is filled by PROJ's face.
    UseSystems(InProcessSystems());
    TConversionJob proj = Job(name);
    AttachSystemNamedByHeader(proj);
    // Chosen back before the comparisons, so the next turn of the loop builds its first job with
    // the built-in face again.
    UseSystems(BuiltinTextSystems());
    // Equal sizes are asserted first because the loop indexes both lists by the size of one.
    ASSERT_EQ(builtin.Companions.size(), proj.Companions.size()) << name;
    for (std::size_t i = 0; i < proj.Companions.size(); ++i) {
      EXPECT_EQ(builtin.Companions[i].Path, proj.Companions[i].Path) << name;
      EXPECT_EQ(builtin.Companions[i].Contents, proj.Companions[i].Contents) << name;
      EXPECT_EQ(builtin.Companions[i].VouchedBy, proj.Companions[i].VouchedBy) << name;
    }
  }
  EXPECT_TRUE(boxes_.Texts().empty());
}

// One warning a grid, a whole sentence; no system file is written.
TEST_F(BuiltinFaceChosen, WarnsOfOtherSystemsOnceAndWritesNoSystemFile) {
  TConversionJob header = Job("EPSG:4326");
  AttachSystemNamedByHeader(header);
  // The header says "plane", which names no system, so the warning for this job can come only from
  // the spec.
  TConversionJob spec = Job("plane");
  AttachSystem(spec, ResolveCrsSpec(" EPSG:4326 "));
  EXPECT_EQ(boxes_.Texts(),
            (std::vector<std::string>{
                "Coordinate system \"EPSG:4326\" not understood (this build knows the built-in "
                "systems only): no .prj or .grd.aux.xml is written.",
                "Coordinate system \"EPSG:4326\" of --crs not understood (this build knows the "
                "built-in systems only): no .prj or .grd.aux.xml is written."}));
  // A companion may still be listed for a job without a system; the rule is that it carries no
  // contents.
  for (const TConversionJob& job : {header, spec}) {
    for (const TCompanionFile& file : job.Companions) EXPECT_FALSE(file.Contents) << file.Path;
  }
}

}  // namespace
}  // namespace corvamap
