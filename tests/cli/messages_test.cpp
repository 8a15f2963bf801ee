// What a user meets first, through the real executable: each message whole,
// with the line that names the file and the cause; a folder of images named
// with `*`; warnings that --quiet silences and errors it does not.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cli_run.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::RunCliIn;
using testing::TDocFile;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

// Six cells of one byte, 10 to 60. None is zero, which matters because the conversion to
// std::string stops at the first zero byte.
constexpr const char* kImageBytes = "\x0a\x14\x1e\x28\x32\x3c";

// Writes a header and its image under one base name. The defaults give a valid pair, so a case
// passes only the part it wants to spoil.
void WriteDocImage(const TTempDir& dir, const std::string& base, const TDocFile& doc = {},
                   const std::string& bytes = kImageBytes) {
  WriteFile(dir / (base + ".doc"), doc.Text());
  WriteFile(dir / (base + ".img"), bytes);
}

// The same cells in the newer layout, for folders that mix the two.
void WriteRdcImage(const TTempDir& dir, const std::string& base) {
  WriteFile(dir / (base + ".rdc"), TRdcFile{}.Text());
  WriteFile(dir / (base + ".rst"), kImageBytes);
}

// 3 x 2 reals, one of them +Inf.
void WriteRealImageWithInfinity(const TTempDir& dir) {
  TDocFile doc;
  doc.dataType = "real";
  std::string bytes;
  // Exactly one cell is infinite, the count the expected message gives. The 5 is there for the
  // case's "-b 5".
  for (float cell : {1.0F, 2.0F, std::numeric_limits<float>::infinity(), 4.0F, 5.0F, 6.0F}) {
    const auto bits = std::bit_cast<std::uint32_t>(cell);
    // Shifting puts the lowest byte first on any host: 1.0F is 0x3F800000 and is written as 00 00
    // 80 3F.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(bits >> shift);
  }
  WriteDocImage(dir, "dem", doc, bytes);
}

// The cells are ordinary, so what the run says can come only from the system's name.
void WriteImageNamingSystem(const TTempDir& dir, const std::string& system) {
  TDocFile doc;
  doc.refSystem = system;
  WriteDocImage(dir, "dem", doc);
}

// One run: the folder it starts from, its arguments, and the exit status and complete standard
// error it must give.
struct TMessageCase {
  const char* name;
  std::function<void(const TTempDir&)> prepare;
  std::vector<std::string> arguments;
  int status;
  std::string err;
  // Left empty, it checks nothing about grids; it does not assert that none was written.
  std::vector<std::string> grids = {};  // written by the run
};

// The three are a.grd, a.grd.aux.xml and notes.txt from WriteFolderOfImages. Another stray file
// there changes this count and both lists below.
const std::string kSkipped = "corvamap-cli: 3 files skipped: not .doc, .img, .rdc or .rst\n";
// The pieces join into a single line with one newline at its end.
const std::string kNotUnderstood =
    "Coordinate system \"mystery\" not understood (no parameter file mystery.ref beside the "
    "image or in $IDRISIDIR/georef): no .prj or .grd.aux.xml is written; name the grid's "
    "system with --crs (EPSG:32630, utm-30n, a .ref file).\n";

// A folder of two images in both layouts with the files a folder of grids
// also holds, as `corvamap-cli *` names them.
void WriteFolderOfImages(const TTempDir& dir) {
  WriteDocImage(dir, "a");
  WriteRdcImage(dir, "b");
  for (const char* other : {"a.grd", "a.grd.aux.xml", "notes.txt"}) WriteFile(dir / other, "x");
}
// What a shell makes of `*` in that folder, written out by hand, so it has to follow
// WriteFolderOfImages. Each image appears twice, as header and as cells, yet is to be converted
// once.
const std::vector<std::string> kFolderStar = {"a.doc", "a.grd", "a.grd.aux.xml", "a.img",
                                              "b.rdc", "b.rst", "notes.txt"};
const std::vector<std::string> kFolderStarQuiet = {"-q",    "a.doc", "a.grd", "a.grd.aux.xml",
                                                   "a.img", "b.rdc", "b.rst", "notes.txt"};

// The list is built on the first call and copies the strings above. They are ready by then because
// objects in one file are initialised in the order they are defined, so they have to stay above
// the code that calls this.
const std::vector<TMessageCase>& Cases() {
  static const std::vector<TMessageCase> cases = {
      {"a mistyped image",
       [](const TTempDir& dir) { WriteDocImage(dir, "dem"); },
       {"dme"},
       1,
       "dme not found\nI/O error 104.\ndme.doc: No such file or directory\n"},
      {"the current folder",
       [](const TTempDir&) {},
       {"."},
       1,
       " not found\nI/O error 104.\n.: Is a directory\n"},
      {"a folder with a dot",
       [](const TTempDir& dir) { std::filesystem::create_directory(dir / "sub.d"); },
       {"sub.d"},
       1,
       "sub not found\nI/O error 104.\nsub.d: Is a directory\n"},
      {"-o into a folder that does not exist",
       [](const TTempDir& dir) { WriteDocImage(dir, "dem"); },
       {"-o", "grids/", "dem"},
       1,
       "Invalid filename.\ngrids/: No such file or directory\n"},
      {"a word in an ASCII image",
       [](const TTempDir& dir) {
         // The header says ASCII and the third of the six cells is a word, so the header is read
         // without trouble and the error comes from the cells.
         TDocFile doc;
         doc.fileType = "ascii";
         WriteDocImage(dir, "dem", doc, "1 2 abc 4 5 6\n");
       },
       {"dem"},
       1,
       "Invalid numeric input.\ndem.img: A cell value is not a number\n"},
      {"an image of a set shorter than its header",
       [](const TTempDir& dir) {
         // The first image is sound and the second holds 1 byte for 6 cells. The set must go on to
         // give alpha.grd, yet end with status 1; with several images each error line starts with
         // the header's name and a count closes the text.
         WriteDocImage(dir, "alpha");
         WriteDocImage(dir, "beta", {}, "\x0a");
       },
       {"alpha.doc", "beta.doc"},
       1,
       "beta.doc: Read beyond end of file.\n"
       "beta.doc: beta.img: The file ends before the image's last cell\n"
       "corvamap-cli: 1 of 2 images failed.\n",
       {"alpha.grd"}},
      {"* in a folder of images",
       WriteFolderOfImages,
       kFolderStar,
       0,
       kSkipped,
       {"a.grd", "b.grd"}},
      {"* in a folder, quiet", WriteFolderOfImages, kFolderStarQuiet, 0, "", {"a.grd", "b.grd"}},
      {"nothing but other files",
       [](const TTempDir& dir) { WriteFile(dir / "a.grd", "x"); },
       {"a.grd", "a.grd"},
       1,
       "corvamap-cli: none of the 2 files named is .doc, .img, .rdc or .rst\n"},
      {"infinite cells in a range from the cells",
       WriteRealImageWithInfinity,
       {"-b", "5", "dem"},
       0,
       "1 infinite cell is left out of the value range; the grid holds them as they are\n",
       {"dem.grd"}},
      {"a system not understood",
       [](const TTempDir& dir) { WriteImageNamingSystem(dir, "mystery"); },
       {"dem"},
       0,
       kNotUnderstood,
       {"dem.grd"}},
      {"a system not understood, quiet",
       [](const TTempDir& dir) { WriteImageNamingSystem(dir, "mystery"); },
       {"-q", "dem"},
       0,
       "",
       {"dem.grd"}},
      {"a system and standard output",
       [](const TTempDir& dir) { WriteImageNamingSystem(dir, "utm-30n"); },
       {"-o", "-", "dem"},
       0,
       "The grid goes to standard output: its coordinate system is not written (no .prj or "
       ".grd.aux.xml).\n"},
      {"an error, quiet",
       [](const TTempDir& dir) { WriteDocImage(dir, "dem"); },
       {"--quiet", "dme"},
       1,
       "dme not found\nI/O error 104.\ndme.doc: No such file or directory\n"},
  };
  return cases;
}

class MessageTest : public ::testing::TestWithParam<TMessageCase> {};

// Standard error is compared whole, so an extra warning fails a case just as a missing one does.
// These are EXPECT checks so that a wrong status still shows the message that came with it.
TEST_P(MessageTest, StatusAndWholeStderr) {
  const TMessageCase& c = GetParam();
  const TTempDir dir;
  c.prepare(dir);
  EXPECT_EQ(RunCliIn(dir.Path(), c.arguments), c.status);
  EXPECT_EQ(ReadFile(dir / ".err"), c.err);
  for (const std::string& grid : c.grids) {
    // DSAA opens a Surfer ASCII grid, the format these runs write. In the folder cases a.grd held
    // only "x" beforehand, so this also shows that the old file was replaced.
    EXPECT_TRUE(ReadFile(dir / grid).starts_with("DSAA")) << grid;
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TMessageCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique. "-o into a folder" becomes
                           // "_o_into_a_folder", so two cases must differ in more than
                           // punctuation.
                           std::string name = param.param.name;
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can have.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace corvamap
