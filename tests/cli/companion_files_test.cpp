// The grid and its coordinate-system files put in place as one, through the
// real executable: a failure leaves the old files byte for byte, and old
// system files go with a grid that has none.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"
#include "test_support.h"

namespace corvamap {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunCliIn;
using testing::TDocFile;
using testing::TTempDir;
using testing::WriteFile;

// setpriv changes the ids and then runs whatever follows it, so one prefix serves both the probe
// below and the failing run. --clear-groups drops root's extra groups, through which access could
// still be granted.
constexpr const char* kAsNobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups";

// Root, setpriv, and a program that user can reach (not inside a folder
// closed to others).
bool CanRunAsNobody() {
  // The order matters: only root may become another user, and setpriv must be found before it is
  // used. The last command tries the program's path as nobody, so a closed folder anywhere above
  // it gives false.
  return ::geteuid() == 0 && std::system("command -v setpriv >/dev/null") == 0 &&
         std::system((std::string(kAsNobody) + " test -x " + CORVAMAP_CLI).c_str()) == 0;
}

// Every entry of a folder but the run's .out and .err: its bytes, a link's
// target or "<folder>".
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Sorted by name, so that two snapshots compare equal whatever order the iterator gives.
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name == ".out" || name == ".err") continue;
    // Asked before is_directory(), which follows links: a link to a folder would otherwise be
    // noted as a folder, and a link replaced by a copy of its target would go unnoticed.
    if (entry.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else {
      entries[name] = entry.is_directory() ? "<folder>" : ReadFile(entry.path());
    }
  }
  return entries;
}

// A failed assertion ends this helper only. The test is marked as failed, but its caller goes on.
void Chown(const fs::path& path, const char* user) {
  ASSERT_EQ(std::system(("chown " + std::string(user) + " '" + path.string() + "'").c_str()), 0);
}

// One way to fail: a first run with firstRun leaves good files, prepare puts an obstacle in the
// way, and a second run with arguments must exit 1. The members from asNobody on have defaults, so
// a row may stop early.
struct TFailureCase {
  const char* name;
  // The folder after a first run, made ready for the failing one.
  std::function<void(const fs::path&)> prepare;
  std::vector<std::string> arguments;  // before the image
  // Applies to the failing run only; the first run and prepare keep the test's own user.
  bool asNobody = false;
  // A part of the message. The empty default is found in any text, so such a row checks the status
  // and the files but not the wording.
  const char* error = "";
  std::string base = "dem";
  std::vector<std::string> firstRun = {};  // its arguments before the image
};

class CompanionFailureTest : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(CompanionFailureTest, LeavesTheOldFilesAsTheyWere) {
  const TFailureCase& c = GetParam();
  if (c.asNobody && !CanRunAsNobody())
    GTEST_SKIP() << "needs root, setpriv and a build that user nobody can reach";
  TTempDir dir;
  TDocFile doc;
  doc.refSystem = "utm-30n";
  WriteFile(dir / (c.base + ".doc"), doc.Text());
  WriteFile(dir / (c.base + ".img"), "\x0a\x14\x1e\x28\x32\x3c");
  std::vector<std::string> first = c.firstRun;
  first.push_back(c.base + ".img");
  ASSERT_EQ(RunCliIn(dir.Path(), first), 0) << ReadFile(dir / ".err");
  c.prepare(dir.Path());
  // Taken after prepare, so the obstacle itself counts as part of the old state.
  const auto before = Snapshot(dir.Path());

  std::vector<std::string> arguments = c.arguments;
  arguments.push_back(c.base + ".img");
  EXPECT_EQ(RunCliIn(dir.Path(), arguments, c.asNobody ? kAsNobody : ""), 1);
  EXPECT_NE(ReadFile(dir / ".err").find(c.error), std::string::npos) << ReadFile(dir / ".err");
  // Whole maps are compared, so a temporary file left behind fails the test just as a changed or
  // lost file does.
  EXPECT_EQ(Snapshot(dir.Path()), before);
}

// In the long name's row, 247 letters and ".grd" make 251 bytes, within the usual limit of 255 for
// a file name, while ".grd.aux.xml" makes 259. Only the side file cannot be created, and the first
// run avoids it with --crs none.
INSTANTIATE_TEST_SUITE_P(
    Companions, CompanionFailureTest,
    ::testing::Values(TFailureCase{"folder_in_the_way",
                                   [](const fs::path& dir) {
                                     // The first run left a file of this name, and a folder cannot
                                     // be created over it.
                                     fs::remove(dir / "dem.prj");
                                     fs::create_directory(dir / "dem.prj");
                                   },
                                   {"-f", "surfer6"}},
                      TFailureCase{"side_file_name_too_long",
                                   [](const fs::path&) {},
                                   {"--crs", "EPSG:4326"},
                                   false,
                                   "Invalid filename.",
                                   std::string(247, 'd'),
                                   {"--crs", "none"}},
                      TFailureCase{"read_only_prj",
                                   [](const fs::path& dir) {
                                     // With the folder open to all, nobody could replace dem.prj
                                     // by a rename. The refusal must therefore come from the
                                     // file's own missing write bit. Root passes over such bits,
                                     // hence the run as nobody.
                                     fs::permissions(dir, fs::perms::all);
                                     fs::permissions(dir / "dem.grd", fs::perms::all);
                                     fs::permissions(dir / "dem.grd.aux.xml", fs::perms::all);
                                     fs::permissions(dir / "dem.prj", fs::perms::owner_read |
                                                                          fs::perms::group_read |
                                                                          fs::perms::others_read);
                                   },
                                   {"-f", "surfer6"},
                                   true,
                                   "File access denied."},
                      TFailureCase{"rename_refused_part_way",
                                   [](const fs::path& dir) {
                                     // The sticky bit lets only a file's owner, the folder's owner
                                     // or root rename over an entry. Nobody is given the grid and
                                     // the side file but not dem.prj, so two of the three can be
                                     // replaced and the third cannot.
                                     ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
                                     Chown(dir / "dem.grd", "nobody");
                                     Chown(dir / "dem.grd.aux.xml", "nobody");
                                     // Writable by all, so a check of the file's permissions
                                     // passes and the refusal comes from the rename itself.
                                     fs::permissions(dir / "dem.prj", fs::perms::all);
                                   },
                                   {"-f", "surfer6"},
                                   true}),
    [](const ::testing::TestParamInfo<TFailureCase>& param) { return param.param.name; });

// Gives each test its own folder with a small image whose header names a UTM zone, so a plain run
// has a system to write.
class CompanionRulesTest : public ::testing::Test {
 protected:
  CompanionRulesTest() {
    TDocFile doc;
    doc.refSystem = "utm-30n";
    WriteFile(dir_ / "dem.doc", doc.Text());
    WriteFile(dir_ / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
  }
  int Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = arguments;
    all.emplace_back("dem.img");
    return RunCliIn(dir_.Path(), all);
  }
  TTempDir dir_;
};

TEST_F(CompanionRulesTest, AGridWithoutASystemTakesItsOldSystemFilesAway) {
  ASSERT_EQ(Run({}), 0);
  // Shows that the next run has something to take away.
  ASSERT_TRUE(fs::exists(dir_ / "dem.prj"));
  ASSERT_EQ(Run({"--crs", "none"}), 0);
  EXPECT_EQ(ReadFile(dir_ / ".err"), "");
  EXPECT_FALSE(fs::exists(dir_ / "dem.grd.aux.xml"));
  EXPECT_FALSE(fs::exists(dir_ / "dem.prj"));
}

TEST_F(CompanionRulesTest, AnotherFilesPrjStaysWithAWarning) {
  // Stands for a .prj that the program did not write. It must outlive both a run with a system and
  // one without.
  WriteFile(dir_ / "dem.prj", "a shapefile's");
  ASSERT_EQ(Run({}), 0);
  EXPECT_NE(ReadFile(dir_ / ".err").find("dem.prj"), std::string::npos);
  EXPECT_EQ(ReadFile(dir_ / "dem.prj"), "a shapefile's");
  ASSERT_EQ(Run({"--crs", "none"}), 0);
  EXPECT_FALSE(fs::exists(dir_ / "dem.grd.aux.xml"));
  EXPECT_EQ(ReadFile(dir_ / "dem.prj"), "a shapefile's");
}

// As a grid of their names: a link is written through, a file with other
// links is copied into.
TEST_F(CompanionRulesTest, LinksAreFollowed) {
  ASSERT_EQ(Run({}), 0);
  const std::string prj = ReadFile(dir_ / "dem.prj");
  fs::rename(dir_ / "dem.prj", dir_ / "kept.prj");
  // The target is relative, so it is resolved from the link's own folder.
  fs::create_symlink("kept.prj", dir_ / "dem.prj");
  // Both names now share one file. Writing into it changes both, while renaming a new file over
  // one name would leave the other with the old bytes.
  fs::create_hard_link(dir_ / "dem.grd.aux.xml", dir_ / "other.xml");
  ASSERT_EQ(Run({"--crs", "EPSG:4326"}), 0) << ReadFile(dir_ / ".err");
  EXPECT_TRUE(fs::is_symlink(dir_ / "dem.prj"));
  EXPECT_NE(ReadFile(dir_ / "kept.prj"), prj);
  EXPECT_EQ(ReadFile(dir_ / "other.xml"), ReadFile(dir_ / "dem.grd.aux.xml"));
  // The equality above would also hold if neither name had been written; the new code shows that
  // the shared file was.
  EXPECT_NE(ReadFile(dir_ / "other.xml").find("4326"), std::string::npos);
}

TEST_F(CompanionRulesTest, ADeviceTakesNoCompanions) {
  // The header names a system, so companions would be due if the output were an ordinary file.
  EXPECT_EQ(Run({"-o", "/dev/null"}), 0);
  EXPECT_FALSE(fs::exists("/dev/null.prj"));
  EXPECT_FALSE(fs::exists("/dev/null.aux.xml"));
  EXPECT_FALSE(fs::exists("/dev/null.grd.aux.xml"));
}

}  // namespace
}  // namespace corvamap
