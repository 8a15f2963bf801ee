// corvamap-cli through the real executable, on fixture files in a temp folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TDocFile;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

// The skip text for tests that cannot get a prefix from AsOrdinaryUser. File modes do not hold
// root back, so without another user the refusals these tests wait for would not come.
constexpr const char* kNoOrdinaryUser =
    "no ordinary user can run the program here: no setpriv, or the build lies in a folder "
    "closed to others";

// What one run left behind. The status is the one the shell passed on, or -1 when that shell did
// not exit normally; both streams are read whole after the run has ended.
struct TRun {
  int status;
  std::string out;
  std::string err;
};

// Single quotes stop the shell from expanding anything inside them. A quote in the text closes the
// string, adds an escaped quote and opens a new string, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Each test gets a temp folder of its own, dir_, and drives the executable there through a shell.
// The fixtures are mostly named dem, so a run without -o writes dem.grd, which Grid() reads by
// default. Many tests count the files in the folder, so a helper that leaves a file of its own
// behind breaks them.
class CliTest : public ::testing::Test {
 protected:
  // Runs the program in the temp folder; `prefix` goes before it (an
  // environment setting or a user switch).
  TRun Run(const std::vector<std::string>& arguments, const std::string& prefix = "") {
    // The folder change lets arguments and expected messages use bare file names. The prefix goes
    // in unquoted, because the shell must read it as syntax: an assignment, a wrapper command, or
    // a trap followed by a semicolon.
    std::string command = "cd " + Quoted(dir_.Path()) + " && " + prefix + " " + CORVAMAP_CLI;
    for (const auto& argument : arguments) command += " " + Quoted(argument);
    // The shell opens these files itself, before any wrapper in the prefix switches users, so they
    // are made with the rights of this process. Input from /dev/null keeps a run from waiting for
    // the terminal.
    command += " >" + Quoted(dir_ / ".out") + " 2>" + Quoted(dir_ / ".err") + " </dev/null";
    const int status = std::system(command.c_str());
    TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / ".out"),
             ReadFile(dir_ / ".err")};
    // Removed at once, so that FilesInFolder counts just the fixtures and what the program made.
    std::filesystem::remove(dir_ / ".out");
    std::filesystem::remove(dir_ / ".err");
    return run;
  }
  // Copies the example's files of either layout.
  void CopyExample(const std::string& name) {
    // The older layout is a .doc with an .img, the newer one an .rdc with an .rst. An example has
    // some of these, so those that exist are copied; a misspelt name copies nothing and shows up
    // only when the program cannot find its image.
    for (const char* extension : {".doc", ".img", ".rdc", ".rst"}) {
      const std::string example = std::string(CORVAMAP_EXAMPLES) + "/" + name + extension;
      if (std::filesystem::exists(example)) {
        std::filesystem::copy_file(example, dir_ / (name + extension));
      }
    }
  }
  // Six byte cells in 3 columns and 2 rows: 10, 20, 30 on top and 40, 50, 60 below, here in
  // hexadecimal. The grid lists the bottom row first, which is why the expected bodies further
  // down begin with 40.
  void WriteSmallImage(const TDocFile& doc = {}, const std::string& base = "dem") {
    WriteFile(dir_ / (base + ".doc"), doc.Text());
    WriteFile(dir_ / (base + ".img"), "\x0a\x14\x1e\x28\x32\x3c");
  }
  // The grid of the small image, converted on the side.
  std::string SmallGrid() {
    // A folder of its own keeps this run from touching dem.grd or the file count in dir_. On
    // failure the text returned matches no grid, so the comparison in the calling test fails and
    // shows why.
    const TTempDir side;
    WriteFile(side / "dem.doc", TDocFile().Text());
    WriteFile(side / "dem.img", "\x0a\x14\x1e\x28\x32\x3c");
    const std::string command = std::string(CORVAMAP_CLI) + " " + Quoted(side / "dem");
    if (std::system(command.c_str()) != 0) return "conversion failed";
    return ReadFile(side / "dem.grd");
  }
  void WriteSmallRaster(const TRdcFile& rdc = {}) {
    WriteFile(dir_ / "dem.rdc", rdc.Text());
    WriteFile(dir_ / "dem.rst", "\x0a\x14\x1e\x28\x32\x3c");
  }
  // 3 x 2 reals: 1.5, -2.25, NaN in the top row, +Inf, 0, 3 below.
  void WriteSmallRealImage() {
    TDocFile doc;
    doc.dataType = "real";
    WriteFile(dir_ / "real.doc", doc.Text());
    const float cells[] = {1.5F,
                           -2.25F,
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           0.0F,
                           3.0F};
    // The bytes are copied into a string of known size, because they hold zeros: 0.0F alone is
    // four of them, and a C string would end there. The cells keep the byte order of the machine.
    std::string bytes(sizeof cells, '\0');
    std::memcpy(bytes.data(), cells, sizeof cells);
    WriteFile(dir_ / "real.img", bytes);
  }
  // A byte image whose cell values are 1, 2, 3, ... row by row.
  void WriteCountingImage(int columns, int rows, const TDocFile& doc) {
    WriteFile(dir_ / "dem.doc", doc.Text());
    std::string bytes;
    // The values must fit a byte to stay distinct; the largest image used here, 9 x 6, ends at 54.
    // With no columns or no rows the loop does not run and the image file is empty.
    for (int i = 1; i <= columns * rows; ++i) bytes += static_cast<char>(i);
    WriteFile(dir_ / "dem.img", bytes);
  }
  // An ASCII image of 200 x 100 reals, over 64 KiB of text.
  void WriteLargeAsciiImage(const std::string& base) {
    TDocFile doc;
    doc.dataType = "real";
    doc.fileType = "ascii";
    doc.columns = "200";
    doc.rows = "100";
    WriteFile(dir_ / (base + ".doc"), doc.Text());
    std::string text;
    for (int row = 0; row < 100; ++row) {
      for (int column = 0; column < 200; ++column) {
        // The shortest cell, such as "0.25 ", takes five characters, so the 20,000 cells give at
        // least 100,000 bytes, well over the 65,536 that the thread test requires. The remainder
        // varies the numbers: row 99, column 199 gives 3280 % 997 = 289, written as 289.25.
        text += std::to_string((row * 7 + column * 13) % 997) + ".25 ";
      }
      text += "\r\n";
    }
    WriteFile(dir_ / (base + ".img"), text);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  // Counts the direct entries of the folder, hidden files, links and subfolders among them, so a
  // temporary file left under a dotted name is noticed too.
  std::ptrdiff_t FilesInFolder() const {
    return std::distance(std::filesystem::directory_iterator(dir_.Path()), {});
  }
  // The prefix that runs the program as an ordinary user, as root may write
  // anything; the folder is opened to that user. Nothing when no switch can
  // be made, or when that user cannot reach the program (a build inside a
  // folder closed to others).
  std::optional<std::string> AsOrdinaryUser() const {
    // An empty prefix and no prefix differ: "" means that this process is no root user already and
    // can run the program as it is, while nullopt tells the test to skip itself. The mode 0777
    // lets the other user create the grid in a folder that this process owns.
    if (::chmod(dir_.Path().c_str(), 0777) != 0) return std::nullopt;
    if (::geteuid() != 0) return "";
    if (std::system("command -v setpriv >/dev/null") != 0) return std::nullopt;
    std::string prefix = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
    // Running test -x as that user checks the whole way to the program, since a file below a
    // folder closed to the user cannot be executed whatever its own mode is.
    if (std::system((prefix + " test -x " + Quoted(CORVAMAP_CLI)).c_str()) != 0) {
      return std::nullopt;
    }
    return prefix;
  }
  std::string Grid(const std::string& name = "dem.grd") const { return ReadFile(dir_ / name); }

  // Runs the program with its standard output into a pipe; the status is
  // the program's, not the reader's.
  TRun RunPiped(const std::vector<std::string>& arguments) {
    // A pipeline's status is that of its last command, here cat, so the program's own status is
    // written to a file inside the braces, before the pipe ends.
    std::string command = "cd " + Quoted(dir_.Path()) + " && { " + CORVAMAP_CLI;
    for (const auto& argument : arguments) command += " " + Quoted(argument);
    command += " 2>" + Quoted(dir_ / ".err") + "; echo $? >" + Quoted(dir_ / ".status") +
               "; } | cat >" + Quoted(dir_ / ".out");
    std::system(command.c_str());
    // The status file holds a number and the line end from echo, at which stoi stops.
    TRun run{std::stoi(ReadFile(dir_ / ".status")), ReadFile(dir_ / ".out"),
             ReadFile(dir_ / ".err")};
    for (const char* name : {".out", ".err", ".status"}) std::filesystem::remove(dir_ / name);
    return run;
  }

  TTempDir dir_;
};

std::string Golden(const std::string& name) {
  return ReadFile(std::string(CORVAMAP_GOLDEN) + "/" + name);
}

// Line `number` (from 1) of an ASCII grid, without its line end.
// What follows every usage error, as GNU tools print it.
const std::string kShortUsage =
    "Usage: corvamap-cli [OPTION]... IMAGE [MIN MAX]\n"
    "Try 'corvamap-cli --help' for more information.\n";

std::string Line(const std::string& grid, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number && start != std::string::npos; ++i) {
    start = grid.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos || start >= grid.size()) return "";
  return grid.substr(start, grid.find("\r\n", start) - start);
}

TEST_F(CliTest, ConvertsEachExampleToItsGoldenGridSilently) {
  const struct {
    const char* name;
    const char* image;
  } examples[] = {
      {"dem-byte", ".img"},  {"dem-integer", ".img"}, {"dem-real", ".img"},
      {"dem-ascii", ".img"}, {"dem-flag", ".rst"},
  };
  for (const auto& [name, image] : examples) {
    CopyExample(name);
    const TRun run = Run({std::string(name) + image});
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // Compared inside EXPECT_TRUE, so that a mismatch reports the example's name instead of
    // printing two whole grids.
    EXPECT_TRUE(ReadFile(dir_ / (std::string(name) + ".grd")) ==
                ReadFile(std::string(CORVAMAP_GOLDEN) + "/" + name + ".grd"))
        << name;
  }
}

TEST_F(CliTest, HelpVersionAndUsageErrors) {
  constexpr const char* kUsage = "Usage: corvamap-cli [OPTION]... IMAGE [MIN MAX]\n";
  // outStart and errStart are beginnings, because the help and version texts go on after them. An
  // empty beginning matches any text, so for rows with an empty errStart the loop also checks that
  // nothing came on stderr.
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* outStart;
    const char* errStart;
  } cases[] = {
      {{"--help"}, 0, kUsage, ""},
      {{"-h"}, 0, kUsage, ""},
      {{"--version"}, 0, "corvamap-cli ", ""},
      {{}, 2, "", "corvamap-cli: missing IMAGE\n"},
      {{"dem", "0"}, 2, "", "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 2 arguments\n"},
      {{"dem", "0", "1", "2"}, 2, "", "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 4"},
      // Wherever they stand before "--", whatever else the line holds.
      {{"--help", "0"}, 0, kUsage, ""},
      {{"dem.img", "--help"}, 0, kUsage, ""},
      {{"dem.img", "--help", "1"}, 0, kUsage, ""},
      {{"dem", "0", "1", "-h"}, 0, kUsage, ""},
      {{"--help", "-c", "1"}, 0, kUsage, ""},
      {{"-c", "0", "-x", "--help", "-o"}, 0, kUsage, ""},
      {{"--help", "--help"}, 0, kUsage, ""},
      {{"dem", "--version"}, 0, "corvamap-cli ", ""},
      {{"-f", "surfer8", "dem", "--version", "1"}, 0, "corvamap-cli ", ""},
      // After "--", or as an option's value, they are not options.
      {{"--", "--help", "0"}, 2, "", "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 2"},
      {{"--", "--version"}, 1, "", "--version not found\n"},
      {{"-o", "--help", "--", "dem", "-h", "1"}, 1, "", "'-h' is not a valid floating point"},
      {{"--help=1", "dem"}, 2, "", "corvamap-cli: --help takes no value\n"},
  };
  // With a convertible image in place, a missing dem.grd shows that help, version or an error
  // ended the run, not that there was nothing to convert.
  WriteSmallImage();
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.size() << " arguments: " << run.err;
    EXPECT_TRUE(run.out.starts_with(c.outStart)) << run.out;
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    if (!*c.errStart) {
      EXPECT_EQ(run.err, "");
    }
    if (c.status == 2) {
      EXPECT_TRUE(run.err.ends_with(kShortUsage)) << run.err;
      // Three line ends: one for the message itself and two for the short usage that follows it.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3) << run.err;
    }
    EXPECT_FALSE(Exists("dem.grd"));
    // One row passes --help as the value of -o, which makes it the name of the grid. The bad
    // number in the same row must stop the run before a file of that name appears.
    EXPECT_FALSE(Exists("--help"));
  }
  const std::string version = Run({"--version"}).out;
  EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1);
}

TEST_F(CliTest, TheManPageDescribesEveryOptionOfTheHelp) {
  std::istringstream help(Run({"--help"}).out);
  const std::string page = ReadFile(CORVAMAP_MAN_PAGE);
  // Guards the loop below: if the layout of the help changed so that no line passed its filter,
  // the test would otherwise succeed without having compared a single option.
  bool anyOption = false;
  for (std::string line; std::getline(help, line);) {
    const std::size_t at = line.find("--");
    // An option's line is indented by two spaces and starts with a dash. Headings, running text
    // and lines without a long option are passed over.
    if (!line.starts_with("  -") || at == std::string::npos) continue;
    std::string roff = "\\-\\-";  // as roff writes "--"
    // Takes the long name and whatever is joined to it, up to the next space, and escapes the
    // dashes within it as well: --cell-centers is looked up as \-\-cell\-centers.
    for (std::size_t i = at + 2; i < line.size() && line[i] != ' '; ++i) {
      roff += line[i] == '-' ? std::string("\\-") : std::string(1, line[i]);
    }
    EXPECT_NE(page.find(roff), std::string::npos) << line;
    anyOption = true;
  }
  EXPECT_TRUE(anyOption);
}

// MIN and MAX are read after the header, as the batch run reads them: not a
// usage error but a failed conversion, and the documents say so.
TEST_F(CliTest, AMinOrMaxThatIsNotANumberFailsAfterTheHeaderAsDocumented) {
  WriteSmallImage();
  // The third row has both a missing header and a bad number. Its output speaks of the header
  // alone, which shows that the header is read first. Status 1, not 2, marks a failed conversion
  // as opposed to a usage error.
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"dem", "abc", "1"}, "'abc' is not a valid floating point value.\n"},
      {{"-c", "1", "dem", "0", "abc"}, "'abc' is not a valid floating point value.\n"},
      {{"missing", "abc", "1"},
       "missing not found\nI/O error 104.\nmissing.doc: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments.size();
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(Exists("dem.grd"));
  }
  // Both documents must quote the end of the message word for word, so a change to its wording has
  // to be made there too.
  for (const char* document : {CORVAMAP_MAN_PAGE, CORVAMAP_README}) {
    EXPECT_NE(ReadFile(document).find("is not a valid floating point value."), std::string::npos)
        << document;
  }
}

TEST_F(CliTest, NumbersAreArgumentsNotOptions) {
  WriteSmallImage();
  const TRun run = Run({"dem.img", "-5", "100"});
  EXPECT_EQ(run.status, 0) << run.err;
  // These 49 bytes are the value range line: two numbers of 23 characters, a space between them
  // and the CR LF. A positive number keeps a blank in the place of its sign, hence the two spaces
  // before 1.
  EXPECT_EQ(ReadFile(dir_ / "dem.grd").substr(122, 49),
            "-5.00000000000000E+0000  1.00000000000000E+0002\r\n");
}

TEST_F(CliTest, BoxesAndReportsAreLinesOnStderr) {
  TDocFile unknownType;
  unknownType.dataType = "float";
  // The first row also passes a MIN that is not a number, yet its errors name only the data type,
  // so the header is judged before the range is read. In the last row 1E400 lies beyond the
  // largest double, about 1.8E308, and is reported as an overflow rather than as unreadable text.
  const struct {
    const char* name;
    TDocFile doc;
    std::vector<std::string> arguments;
    int status;
    const char* err;
    bool gridWritten;
  } cases[] = {
      {"a header of unknown type stops the run",
       unknownType,
       {"dem", "x", "1"},
       1,
       "Error: data type should be Byte, Integer, or Real\n"
       "Nothing converted: the data type or file type is not understood.\n",
       false},
      {"missing doc file",
       {},
       {"nothere.doc"},
       1,
       "nothere not found\nI/O error 104.\nnothere.doc: No such file or directory\n",
       false},
      {"bad number",
       {},
       {"dem", "0", "1.2.3"},
       1,
       "'1.2.3' is not a valid floating point value.\n",
       false},
      {"overflow", {}, {"dem", "1E400", "0"}, 1, "Floating point overflow.\n", false},
  };
  for (const auto& c : cases) {
    WriteSmallImage(c.doc);
    // A grid from an earlier row would make the Exists check below speak about the wrong run.
    std::filesystem::remove(dir_ / "dem.grd");
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(Exists("dem.grd"), c.gridWritten) << c.name;
  }
}

TEST_F(CliTest, TheNewerLayoutConvertsLikeTheOldWhicheverFileIsNamed) {
  WriteSmallImage();
  ASSERT_EQ(Run({"dem.img"}).status, 0);
  const std::string expected = ReadFile(dir_ / "dem.grd");
  // With the older pair gone, the bare name dem can only lead to the newer files. Each of the
  // three ways to name them must then give the same bytes as the older layout did.
  std::filesystem::remove(dir_ / "dem.doc");
  std::filesystem::remove(dir_ / "dem.img");
  WriteSmallRaster();
  for (const char* argument : {"dem.rst", "dem.rdc", "dem"}) {
    std::filesystem::remove(dir_ / "dem.grd");
    const TRun run = Run({argument});
    EXPECT_EQ(run.status, 0) << argument << run.err;
    EXPECT_EQ(run.err, "") << argument;
    EXPECT_EQ(ReadFile(dir_ / "dem.grd"), expected) << argument;
  }
}

TEST_F(CliTest, UnusableRasterHeadersFailAndLeaveTheOldGrid) {
  // Each row changes the default header, which converts, in the one respect it is named after, so
  // the error can come from nothing else.
  const struct {
    const char* name;
    TRdcFile rdc;
    const char* err;
  } cases[] = {
      {"colours", TRdcFile{}.Set("data type", "RGB24"),
       "RGB24 images hold colours, not values: they cannot become a Surfer grid.\n"},
      {"packed real", TRdcFile{}.Set("file type", "packed binary").Set("data type", "real"),
       "packed binary real images are not supported.\n"},
      {"missing field", TRdcFile{}.Remove("rows"), "The field \"rows\" is missing from dem.rdc.\n"},
  };
  for (const auto& c : cases) {
    WriteSmallRaster(c.rdc);
    // A known text stands in the grid's place before each run; finding it unchanged afterwards
    // proves that the header was refused before the grid was touched.
    WriteFile(dir_ / "dem.grd", "old grid");
    const TRun run = Run({"dem.rst"});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(ReadFile(dir_ / "dem.grd"), "old grid") << c.name;
  }
}

TEST_F(CliTest, AnUnreadableFlagValueIsWarnedAboutAndBlanksNothing) {
  // The first three rows define a flag but give it no usable value: the run warns, blanks nothing
  // and still ends with status 0. The last row has an unreadable value but no flag definition, so
  // the value does not matter and stderr stays empty.
  const struct {
    const char* name;
    TRdcFile rdc;
    const char* err;
  } cases[] = {
      {"not a number", TRdcFile{}.Set("flag def'n", "background").Set("flag value", "abc"),
       "The field \"flag value\" of dem.rdc cannot be read: \"abc\"; no cells are blank.\n"},
      {"empty", TRdcFile{}.Set("flag def'n", "background").Set("flag value", ""),
       "The field \"flag value\" of dem.rdc cannot be read: \"\"; no cells are blank.\n"},
      {"missing", TRdcFile{}.Set("flag def'n", "background").Remove("flag value"),
       "The field \"flag value\" is missing from dem.rdc; no cells are blank.\n"},
      {"no flag defined", TRdcFile{}.Set("flag value", "abc"), ""},
  };
  // The same six cells converted from the older layout, where no flag is set: equality means that
  // no cell was blanked and the value range did not change either.
  const std::string expected = SmallGrid();
  for (const auto& c : cases) {
    WriteSmallRaster(c.rdc);
    std::filesystem::remove(dir_ / "dem.grd");
    const TRun run = Run({"dem.rst"});
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(Grid(), expected) << c.name;
  }
}

TEST_F(CliTest, AFailedConversionKeepsTheOldGridAndLeavesNoPartialFile) {
  WriteSmallImage();
  // Two of the six cells the header promises, so the error comes while cells are being read, after
  // the header has been accepted.
  WriteFile(dir_ / "dem.img", "\x0a\x14");  // short image
  WriteFile(dir_ / "dem.grd", "old grid");
  const TRun run = Run({"dem"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Read beyond end of file.\ndem.img: The file ends before the image's last cell\n");
  EXPECT_EQ(ReadFile(dir_ / "dem.grd"), "old grid");
  // The header, the image and the old grid; a fourth file would be a temporary one left behind.
  EXPECT_EQ(FilesInFolder(), 3);
}

TEST_F(CliTest, AReadOnlyGridIsRefusedBeforeTheImageIsRead) {
  WriteSmallImage();
  WriteFile(dir_ / "dem.grd", "read-only grid");
  // The folder itself is open to the user, so a new file could be put in the grid's place. The
  // refusal therefore has to come from the mode of the grid, 0444, which must be respected
  // although replacing the file would work.
  ASSERT_EQ(::chmod((dir_ / "dem.grd").c_str(), 0444), 0);
  const std::optional<std::string> asUser = AsOrdinaryUser();
  if (!asUser) GTEST_SKIP() << kNoOrdinaryUser;
  const TRun run = Run({"dem"}, *asUser);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "File access denied.\ndem.grd: Permission denied; write the grid elsewhere with -o "
            "FOLDER\n");
  EXPECT_EQ(ReadFile(dir_ / "dem.grd"), "read-only grid");
}

TEST_F(CliTest, WhenNoThreadCanStartTheGridIsWrittenAllTheSame) {
  const std::optional<std::string> asUser = AsOrdinaryUser();
  if (!asUser) GTEST_SKIP() << kNoOrdinaryUser;
  if (std::system("command -v prlimit >/dev/null") != 0) GTEST_SKIP() << "no prlimit";
  std::vector<std::pair<std::string, std::string>> images;  // name, expected grid
  for (const char* name : {"dem-byte", "dem-integer", "dem-real", "dem-ascii"}) {
    // The expected grids of the four examples come from the golden files, so they do not depend on
    // a run of this program under normal conditions.
    CopyExample(name);
    images.emplace_back(name, Golden(std::string(name) + ".grd"));
  }
  // Text this long is parsed in halves, one on a thread of its own; its grid
  // is that of a run without the limit.
  WriteLargeAsciiImage("large-ascii");
  // Makes sure that the text really is long enough for the threaded parse; a shorter one would
  // pass without testing it.
  ASSERT_GT(std::filesystem::file_size(dir_ / "large-ascii.img"), std::uintmax_t{1} << 16);
  ASSERT_EQ(Run({"large-ascii"}).status, 0);
  images.emplace_back("large-ascii", Grid("large-ascii.grd"));
  for (const auto& [name, expected] : images) {
    const std::string grid = name + ".grd";
    // One process allowed: no worker starts; two: perhaps one of them.
    for (const char* limit : {"--nproc=1:1", "--nproc=2:2"}) {
      std::filesystem::remove(dir_ / grid);
      // AddressSanitizer's leak check at exit would need a thread of its own.
      const TRun run = Run(
          {name}, "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " + *asUser + " prlimit " + limit);
      EXPECT_EQ(run.status, 0) << name << " " << limit << ": " << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(ReadFile(dir_ / grid) == expected) << name << " " << limit;
    }
  }
  // Five images with a header, an image and a grid each make 15 files; anything more would be left
  // over from a run under the limit.
  EXPECT_EQ(FilesInFolder(), 15);
}

TEST_F(CliTest, AGridNameOfTheLongestLegalLengthConverts) {
  // 255 bytes is the usual limit for a file name on Linux, and four go to the extension. A
  // temporary name made by adding even one character to the grid's name would be refused here, so
  // the conversion must manage without one.
  const std::string base(255 - 4, 'g');
  WriteSmallImage({}, base);
  const TRun run = Run({base + ".img"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(dir_ / (base + ".grd")), SmallGrid());
  EXPECT_EQ(FilesInFolder(), 3);
}

TEST_F(CliTest, ASymbolicLinkAsTheGridIsWrittenThroughEvenWhenDangling) {
  const std::string target = dir_ / "out/t.grd";
  // The links of each row are created in the order listed, and a relative target is resolved from
  // the folder of the link, here dir_. In the last row the program has to follow two links before
  // it reaches the place where the file is to be made.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    bool targetExists;
  } cases[] = {
      {"live link", {{"dem.grd", "out/t.grd"}}, true},
      {"dangling link", {{"dem.grd", "out/t.grd"}}, false},
      {"absolute dangling link", {{"dem.grd", target}}, false},
      {"link to a dangling link", {{"dem.grd", "mid.grd"}, {"mid.grd", "out/t.grd"}}, false},
  };
  const std::string expected = SmallGrid();
  WriteSmallImage();
  for (const auto& c : cases) {
    // Each case starts with an empty target folder, so a dangling link really points at nothing
    // and the count below sees only what this run made.
    std::filesystem::remove_all(dir_ / "out");
    std::filesystem::create_directory(dir_ / "out");
    if (c.targetExists) WriteFile(target, "old grid");
    for (const auto& [name, pointee] : c.links) {
      std::filesystem::remove(dir_ / name);
      std::filesystem::create_symlink(pointee, dir_ / name);
    }
    const TRun run = Run({"dem"});
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    // Moving a finished file over dem.grd would turn the link into an ordinary file and leave its
    // target as it was. The link must survive, and the new grid must stand at its end.
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "dem.grd")) << c.name;
    EXPECT_EQ(ReadFile(target), expected) << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "out"), {}), 1) << c.name;
  }
}

// A grid kept as the file it is (its hard links, or a folder that takes no
// new file) is finished elsewhere and copied in: a run that fails before
// the copy, here at a file size limit as on a full disk, leaves it as it was.
TEST_F(CliTest, AGridThatCannotBeReplacedGetsTheFinishedGridOrStaysAsItWas) {
  const std::string elsewhere = "; write the grid elsewhere with -o FOLDER\n";
  // The number comes from EFBIG itself, so the expected text follows the platform's own error
  // code.
  const std::string tooLarge =
      "I/O error " + std::to_string(EFBIG) + ".\ndem.grd: File too large" + elsewhere;
  const std::string denied = "File access denied.\ndem.grd: Permission denied" + elsewhere;
  // Among the rows that succeed, either the folder takes no new file or the grid has a second
  // name, so the finished grid is copied into the existing file. With both the folder and $TMPDIR
  // read-only, as in the last row, there is no room to finish it first, and the run must be
  // refused.
  const struct {
    const char* name;
    bool gridExists;
    bool readOnlyFolder;
    bool hardLinked;
    bool readOnlyTemporaryFolder;
    bool sizeLimited;  // writes beyond 100 bytes fail
    int status;
    std::string err;
  } cases[] = {
      {"writable grid in a read-only folder", true, true, false, false, false, 0, ""},
      {"grid with a second hard link", true, false, true, false, false, 0, ""},
      {"hard-linked grid in a read-only folder", true, true, true, false, false, 0, ""},
      {"no grid in a read-only folder", false, true, false, false, false, 1, denied},
      {"failing: writable grid in a read-only folder", true, true, false, false, true, 1, tooLarge},
      {"failing: grid with a second hard link", true, false, true, false, true, 1, tooLarge},
      {"failing: hard-linked grid in a read-only folder", true, true, true, false, true, 1,
       tooLarge},
      {"read-only folder and read-only $TMPDIR", true, true, false, true, false, 1, denied},
  };
  const std::optional<std::string> asUser = AsOrdinaryUser();
  if (!asUser) GTEST_SKIP() << kNoOrdinaryUser;
  if (std::system("command -v prlimit >/dev/null") != 0) GTEST_SKIP() << "no prlimit";
  const std::string expected = SmallGrid();
  // Longer than the new grid: its tail must go.
  const std::string old(3 * expected.size(), 'x');
  WriteSmallImage();
  for (const auto& c : cases) {
    const TTempDir temporary;
    ASSERT_EQ(::chmod(temporary.Path().c_str(), c.readOnlyTemporaryFolder ? 0555 : 0777), 0);
    // The case before may have left the folder read-only; it is opened again before its files are
    // removed and written anew.
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0777), 0);
    std::filesystem::remove(dir_ / "dem.grd");
    std::filesystem::remove(dir_ / "other.grd");
    if (c.gridExists) {
      WriteFile(dir_ / "dem.grd", old);
      // The grid belongs to the user running the tests, while the program may run as another, so
      // the file has to be writable for everyone.
      ASSERT_EQ(::chmod((dir_ / "dem.grd").c_str(), 0666), 0);
    }
    // Two names for one file. If the program replaced dem.grd with a new file, other.grd would
    // keep the old text, so reading both names afterwards tells a copy from a replacement.
    if (c.hardLinked) std::filesystem::create_hard_link(dir_ / "dem.grd", dir_ / "other.grd");
    if (c.readOnlyFolder) {
      ASSERT_EQ(::chmod(dir_.Path().c_str(), 0555), 0);
    }
    // Ignored, SIGXFSZ lets a write beyond the limit fail instead of ending the run.
    const std::string prefix = "trap '' XFSZ; TMPDIR=" + Quoted(temporary.Path()) + " " + *asUser +
                               (c.sizeLimited ? " prlimit --fsize=100:100" : "");
    // The limit of 100 bytes holds for the stderr file as well, as the program inherits it from
    // prlimit. The expected message takes 79 bytes on Linux and so still fits; a longer wording
    // could be cut off and fail these rows.
    const TRun run = Run({"dem"}, prefix);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(Exists("dem.grd"), c.gridExists) << c.name;
    if (c.gridExists) {
      // The old text is three times as long as the new grid, so equality after a success also
      // proves that the file was shortened. After a failure it must still be there in full.
      EXPECT_EQ(ReadFile(dir_ / "dem.grd"), c.status == 0 ? expected : old) << c.name;
    }
    if (c.hardLinked) {
      EXPECT_EQ(ReadFile(dir_ / "other.grd"), c.status == 0 ? expected : old) << c.name;
    }
    // Two fixture files, plus one for the grid and one for its second name where the case has
    // them.
    EXPECT_EQ(FilesInFolder(), 2 + int{c.gridExists} + int{c.hardLinked}) << c.name;
    // The grid finished in $TMPDIR must be gone after a success and after a failure alike.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << c.name;
  }
}

// The copy into a hard-linked grid needs room for the new grid's growth
// while the finished grid still takes its own: on a disk too small for
// both, it fails before the old grid changes. A small file system of its own
// is mounted in a private mount namespace, where that is allowed.
TEST_F(CliTest, ADiskTooFullForTheCopyFailsBeforeTheLinkedGridChanges) {
  // Mounting needs rights that containers and ordinary users often lack. This tries the namespace
  // alone, ahead of the real script.
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace";
  TDocFile doc;
  doc.columns = "100";
  doc.rows = "80";
  WriteFile(dir_ / "dem.doc", doc.Text());
  // The cells are 200, each written as three digits and a CR LF. The 8,000 cells take 40,000
  // bytes, and with the header that is just under ten pages of 4,096 bytes.
  WriteFile(dir_ / "dem.img", std::string(8000, '\xc8'));  // a grid of 10 pages
  ASSERT_EQ(Run({"-o", "new.grd", "dem"}).status, 0);
  const std::string expected = Grid("new.grd");
  // 64k is 16 pages. The old grid holds 1 and the finished one 10, and the old one must grow by 9
  // more: 20 in all, which does not fit. 128k is 32 pages and has room for them.
  const struct {
    const char* size;  // the old grid takes a page, the finished grid 10
    int status;
    const char* err;
    bool replaced;
  } cases[] = {{"64k", 1,
                "Disk full.\ndisk/dem.grd: No space left on device; write the grid elsewhere with "
                "-o FOLDER\n",
                false},
               {"128k", 0, "", true}};
  for (const auto& c : cases) {
    std::filesystem::create_directory(dir_ / "disk");
    // The mount is seen only inside the namespace and goes away with its shell, so the script
    // copies both names of the grid, the status and the file list out to the temp folder before it
    // ends. If the mount fails, exit passes its status on and the assertion below stops the test.
    const std::string script =
        "mount -t tmpfs -o size=" + std::string(c.size) +
        " tmpfs disk || exit; printf 'old grid' >disk/dem.grd; ln disk/dem.grd disk/other.grd; " +
        CORVAMAP_CLI +
        " -o disk/dem.grd dem 2>.err; echo $? >.status; cat disk/dem.grd >.grid; "
        "cat disk/other.grd >.other; ls -A disk >.files";
    ASSERT_EQ(std::system(
                  ("cd " + Quoted(dir_.Path()) + " && unshare -m sh -c " + Quoted(script)).c_str()),
              0)
        << c.size;
    const std::string grid = c.replaced ? expected : "old grid";
    EXPECT_EQ(ReadFile(dir_ / ".status"), std::to_string(c.status) + "\n") << c.size;
    EXPECT_EQ(ReadFile(dir_ / ".err"), c.err) << c.size;
    EXPECT_TRUE(ReadFile(dir_ / ".grid") == grid) << c.size;
    EXPECT_TRUE(ReadFile(dir_ / ".other") == grid) << c.size;
    // Exactly the two names of the grid: the finished copy has been removed from the small disk in
    // the failing case too.
    EXPECT_EQ(ReadFile(dir_ / ".files"), "dem.grd\nother.grd\n") << c.size;
    // Outside the namespace the folder disk stayed empty, which is why a plain remove, which
    // refuses a filled folder, is enough for it.
    for (const char* name : {"disk", ".status", ".err", ".grid", ".other", ".files"}) {
      std::filesystem::remove(dir_ / name);
    }
  }
}

// Starts the program on `images` in the temp folder, with the three
// signals at their default action and its output dropped.
pid_t StartInFolder(const std::string& folder, const std::vector<std::string>& images = {"dem"}) {
  // The pointers lead into the caller's strings, which live until exec has replaced the child. The
  // casts are there because execv takes pointers to non-const characters, though it does not write
  // through them.
  std::vector<char*> argv = {const_cast<char*>(CORVAMAP_CLI)};
  for (const std::string& image : images) argv.push_back(const_cast<char*>(image.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // The parent leaves here with the child's id, or with -1 when fork failed; the callers assert
  // that it is positive. Everything below runs in the child.
  if (child != 0) return child;
  // A signal that is ignored stays ignored across exec. Were the tests started with SIGHUP
  // ignored, as nohup does, the program would inherit that and not end by the signal the test
  // sends.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
  const int nothing = ::open("/dev/null", O_RDWR);
  // _exit ends the child without running the exit handlers or flushing the buffers it copied from
  // the test process, which would otherwise take effect twice.
  if (::chdir(folder.c_str()) != 0 || nothing < 0) ::_exit(126);
  ::dup2(nothing, STDOUT_FILENO);
  ::dup2(nothing, STDERR_FILENO);
  ::execv(CORVAMAP_CLI, argv.data());
  ::_exit(127);
}

// Opens the writing end of a FIFO once the child has opened the other.
int OpenFifoForWriting(const std::string& path, pid_t child) {
  for (;;) {
    // A non-blocking open of a FIFO for writing fails with ENXIO while nobody reads from it, so
    // the loop tries again every millisecond. A blocking open would hang for good if the child
    // ended early. Once open, the descriptor is set back to blocking, because the tests write more
    // than the pipe holds.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, 0);
      return fd;
    }
    // waitpid returns 0 while the child still runs. Any other answer, or an error other than
    // ENXIO, means that no reader will come, and the caller gets -1.
    if (errno != ENXIO || ::waitpid(child, nullptr, WNOHANG) != 0) return -1;
    ::usleep(1000);
  }
}

// Sends `signal` and waits for the child to end; its status. ThreadSanitizer
// acts on a signal only when the call it came in returns, and a restarted
// read of the FIFO would never return: a few bytes now and then let it.
int SignalAndWait(pid_t child, int fifo, int signal) {
  // Once the child has ended, a write to the FIFO would raise SIGPIPE and end the test process;
  // ignored, it only makes the write fail. The descriptor becomes non-blocking for a similar
  // reason: the pipe may be full, and the loop has to get back to waitpid.
  std::signal(SIGPIPE, SIG_IGN);
  ::fcntl(fifo, F_SETFL, O_NONBLOCK);
  ::kill(child, signal);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    // The result does not matter: the bytes are there to wake a read, and a full pipe or a child
    // that has gone simply refuses them.
    static_cast<void>(::write(fifo, "1 ", 2));
    ::usleep(10'000);
  }
  return status;
}

bool CanCreateUnnamedFiles(const std::string& folder) {
  // O_TMPFILE makes a file that has no name in the folder and disappears when its last descriptor
  // closes, even if the process is killed. Not all file systems offer it, so the answer depends on
  // where the temp folder lies.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The image is a FIFO of ASCII numbers: once more has been written than the
// pipe holds, the program is reading cells, its grid file made.
TEST_F(CliTest, AnInterruptedConversionLeavesNoFileAndEndsByItsSignal) {
  TDocFile doc;
  doc.fileType = "ascii";
  // A million cells at two bytes each need 2,000,000 bytes, but the test writes only 1,048,576.
  // The program therefore still waits for about half of its cells when the signal arrives, and
  // cannot have finished.
  doc.columns = doc.rows = "1000";
  WriteFile(dir_ / "dem.doc", doc.Text());
  ASSERT_EQ(::mkfifo((dir_ / "dem.img").c_str(), 0600), 0);
  std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP};
  // Only an unnamed temporary file survives nothing at all.
  if (CanCreateUnnamedFiles(dir_.Path())) signals.push_back(SIGKILL);
  std::string numbers;
  while (numbers.size() < std::size_t{1} << 20) numbers += "1 ";
  for (int signal : signals) {
    const pid_t child = StartInFolder(dir_.Path());
    ASSERT_GT(child, 0);
    const int fifo = OpenFifoForWriting(dir_ / "dem.img", child);
    ASSERT_GE(fifo, 0) << signal;
    EXPECT_EQ(::write(fifo, numbers.data(), numbers.size()), static_cast<ssize_t>(numbers.size()));
    const int status = SignalAndWait(child, fifo, signal);
    ::close(fifo);
    // The program has to die by the signal itself, not exit with a status of its own choice, so
    // that a calling shell can tell that it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
    // The header and the FIFO; neither a grid nor a temporary file may remain, also after SIGKILL
    // where that is among the signals.
    EXPECT_EQ(FilesInFolder(), 2) << signal;
  }
}

// A set of images: the examples, two small images named like numbers, one
// whose flagged header would blank cells of the next if anything of its job
// were left, and an output folder.
class CliImageSetTest : public CliTest {
 protected:
  CliImageSetTest() {
    for (const char* example : {"dem-byte", "dem-real", "dem-flag"}) CopyExample(example);
    for (const char* base : {"1", "2"}) WriteSmallImage({}, base);
    // Flagged, with its image cut short: it fails once its header is read.
    WriteFile(dir_ / "bad.rdc",
              TRdcFile{}.Set("flag def'n", "background").Set("flag value", "10").Text());
    // Two cells where the header asks for six: the flag has already been taken from the header
    // when reading fails, which is when something could be carried over to the next image.
    WriteFile(dir_ / "bad.rst", "\x0a\x14");
    std::filesystem::create_directory(dir_ / "out");
  }
  // Counts through the subfolders too, because some cases write into out; the folder out itself is
  // one of the entries.
  std::ptrdiff_t FilesBelow() const {
    return std::distance(std::filesystem::recursive_directory_iterator(dir_.Path()), {});
  }
};

TEST_F(CliImageSetTest, EachImageConvertsOnItsOwnAsASingleRunWould) {
  const std::string usage = kShortUsage;
  const std::string byte = Golden("dem-byte.grd");
  const std::string real = Golden("dem-real.grd");
  const std::string flag = Golden("dem-flag.grd");
  const std::string small = SmallGrid();
  std::string byteRanged = byte;
  const std::string rangeLine = Line(byte, 5);
  // An explicit range changes nothing but this line, so the expected grid is the golden one with 0
  // and 100 put in. find takes the first match, which relies on the range's text not occurring
  // earlier in the header.
  byteRanged.replace(byte.find(rangeLine), rangeLine.size(),
                     " 0.00000000000000E+0000  1.00000000000000E+0002");
  // Status 2 stands for a command line refused as a whole: no grid is written, not even for the
  // good images it names. Status 1 means that at least one image failed while the grids of the
  // others stay. In a set, each line about an image begins with the name it was given, so bad.rst
  // appears twice where the message names the file as well.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string err;
    std::vector<std::pair<std::string, std::string>> grids;  // path, content ("": any)
  } cases[] = {
      {"one image", {"dem-byte.img"}, 0, "", {{"dem-byte.grd", byte}}},
      {"three operands with numbers: an image and its range",
       {"dem-byte", "0", "100"},
       0,
       "",
       {{"dem-byte.grd", byteRanged}}},
      {"three images",
       {"dem-byte.img", "dem-real.doc", "dem-flag.rst"},
       0,
       "",
       {{"dem-byte.grd", byte}, {"dem-real.grd", real}, {"dem-flag.grd", flag}}},
      {"images named like numbers", {"./1", "./2"}, 0, "", {{"1.grd", small}, {"2.grd", small}}},
      {"images named like numbers, without ./",
       {"1", "2"},
       2,
       "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 2 arguments\n" + usage,
       {}},
      {"a number among images, with options",
       {"-c", "2", "dem-byte", "5", "dem-real", "dem-flag"},
       2,
       "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 4 arguments\n" + usage,
       {}},
      {"failing images among good ones",
       {"bad.rst", "dem-byte.img", "missing", "dem-flag.rst", "dem-real.img"},
       1,
       "bad.rst: Read beyond end of file.\n"
       "bad.rst: bad.rst: The file ends before the image's last cell\n"
       "missing: missing not found\n"
       "missing: I/O error 104.\n"
       "missing: missing.doc: No such file or directory\n"
       "corvamap-cli: 2 of 5 images failed.\n",
       {{"dem-byte.grd", byte}, {"dem-flag.grd", flag}, {"dem-real.grd", real}}},
      {"a blank value one image cannot hold fails that image",
       {"-b", "256", "dem-real", "dem-byte"},
       1,
       "dem-byte: --blank: byte images hold whole numbers from 0 to 255.\n"
       "corvamap-cli: 1 of 2 images failed.\n",
       {{"dem-real.grd", ""}}},
      {"-o folder with one image",
       {"-o", "out", "dem-byte.img"},
       0,
       "",
       {{"out/dem-byte.grd", byte}}},
      {"-o folder with several",
       {"dem-byte", "--output=out/", "dem-flag.rdc"},
       0,
       "",
       {{"out/dem-byte.grd", byte}, {"out/dem-flag.grd", flag}}},
      {"two images naming one grid: the later fails, the earlier's grid stays",
       {"-o", "out", "dem-byte.img", "./dem-byte.doc"},
       1,
       "./dem-byte.doc: Nothing converted: the grid out/dem-byte.grd was written for an earlier "
       "image of this run.\n"
       "corvamap-cli: 1 of 2 images failed.\n",
       {{"out/dem-byte.grd", byte}}},
      {"-o - with several",
       {"-o", "-", "dem-byte", "dem-real"},
       2,
       "corvamap-cli: --output: the grids of several images cannot go to standard output\n" + usage,
       {}},
      {"a --crs not understood, before any image",
       {"--crs", "EPSG:99999999", "dem-byte", "dem-real"},
       2,
       "corvamap-cli: --crs EPSG:99999999: not a coordinate system that PROJ understands "
       "(crs not found)\n" +
           usage,
       {}},
      {"-o file with several",
       {"-o", "dem.grd", "dem-byte", "dem-real"},
       2,
       "corvamap-cli: --output: with several images, PATH must be an existing folder\n" + usage,
       {}},
  };
  // Taken once, before the first run. As each case removes the grids it lists, the count must come
  // back to this number, and any file not listed shows up as a difference.
  const std::ptrdiff_t fixtures = FilesBelow();
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    for (const auto& [path, content] : c.grids) {
      EXPECT_TRUE(Exists(path)) << c.name << ": " << path;
      if (!content.empty()) {
        EXPECT_TRUE(ReadFile(dir_ / path) == content) << c.name << ": " << path;
      }
      std::filesystem::remove(dir_ / path);
    }
    // Nothing else: no grid of a failed image, no temporary file.
    EXPECT_EQ(FilesBelow(), fixtures) << c.name;
  }
}

// The second image is a FIFO of ASCII numbers: once more has been written
// than the pipe holds, the first grid is done and the second being written.
TEST_F(CliImageSetTest, AnInterruptKeepsTheGridsDoneAndRemovesTheOneInProgress) {
  TDocFile doc;
  doc.fileType = "ascii";
  doc.columns = doc.rows = "1000";
  WriteFile(dir_ / "dem.doc", doc.Text());
  ASSERT_EQ(::mkfifo((dir_ / "dem.img").c_str(), 0600), 0);
  const std::ptrdiff_t fixtures = FilesBelow();
  std::string numbers;
  while (numbers.size() < std::size_t{1} << 20) numbers += "1 ";
  // The FIFO stands in the middle: the image before it is complete when the program opens the
  // FIFO, and the one after it has not been started.
  const pid_t child = StartInFolder(dir_.Path(), {"dem-byte.img", "dem", "dem-real.img"});
  ASSERT_GT(child, 0);
  const int fifo = OpenFifoForWriting(dir_ / "dem.img", child);
  ASSERT_GE(fifo, 0);
  EXPECT_EQ(::write(fifo, numbers.data(), numbers.size()), static_cast<ssize_t>(numbers.size()));
  const int status = SignalAndWait(child, fifo, SIGINT);
  ::close(fifo);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_TRUE(ReadFile(dir_ / "dem-byte.grd") == Golden("dem-byte.grd"));
  // One file more than before is the first grid. Neither a part of dem.grd nor a dem-real.grd may
  // be there.
  EXPECT_EQ(FilesBelow(), fixtures + 1);
}

// On a terminal (the pseudo-terminal of script(1)) a run longer than a
// second shows its progress; the second image, a FIFO, holds the run until
// then.
TEST_F(CliImageSetTest, TheProgressLineTellsWhichImageOfHowMany) {
  if (std::system("command -v script >/dev/null") != 0) GTEST_SKIP() << "no script";
  TDocFile doc;
  doc.fileType = "ascii";
  doc.columns = doc.rows = "1000";
  WriteFile(dir_ / "dem.doc", doc.Text());
  ASSERT_EQ(::mkfifo((dir_ / "dem.img").c_str(), 0600), 0);
  // script hands this text to a shell, and the program's output goes to the pseudo-terminal and
  // from there into .typescript.
  const std::string command = std::string(CORVAMAP_CLI) + " dem-byte.img dem";
  // Started by fork and not by std::system, since the test must feed the FIFO while the program
  // runs and needs a process id to notice an early end. The id is that of script, which waits for
  // the program.
  const pid_t child = ::fork();
  if (child == 0) {
    const int nothing = ::open("/dev/null", O_RDWR);
    if (::chdir(dir_.Path().c_str()) != 0 || nothing < 0) ::_exit(126);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(nothing, STDOUT_FILENO);
    ::execlp("script", "script", "-qfec", command.c_str(), ".typescript",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  const int fifo = OpenFifoForWriting(dir_ / "dem.img", child);
  ASSERT_GE(fifo, 0);
  ::usleep(1'200'000);
  // Exactly one million numbers of two bytes for the 1000 x 1000 cells, so this time the image is
  // complete and the run ends well. They are sent only after the pause of 1.2 seconds, when the
  // second that must pass before progress shows is over.
  std::string numbers;
  while (numbers.size() < std::size_t{2'000'000}) numbers += "1 ";
  EXPECT_EQ(::write(fifo, numbers.data(), numbers.size()), static_cast<ssize_t>(numbers.size()));
  ::close(fifo);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The option -e makes script return the status of the program it ran, so a failed conversion is
  // not hidden behind script's own success.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string shown = ReadFile(dir_ / ".typescript");
  // The carriage return puts each report over the one before on the same line. The first image is
  // done long before a second has passed, so its number must not appear at all.
  EXPECT_NE(shown.find("\rConverting 2 of 2... "), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Converting 1 of 2"), std::string::npos) << shown;
  EXPECT_TRUE(Exists("dem.grd"));
}

// A grid written over its own image destroys the user's data; with a hard
// link it even overwrites the image while reading it.
TEST_F(CliTest, AnOutputThatIsTheImageOrItsHeaderIsRefusedWithNothingTouched) {
  // name is the link to be made and file what it leads to. A symbolic link may be made before its
  // target exists, a hard link may not.
  struct TLink {
    const char* name;
    const char* file;
    bool symbolic;
  };
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<TLink> links;
    const char* prefix;
    const char* err;
  } cases[] = {
      {"the image",
       {"-o", "dem.img", "dem.doc"},
       {},
       "",
       "Nothing converted: the grid dem.img would overwrite the image file dem.img.\n"},
      {"the header",
       {"-o", "dem.doc", "dem.img"},
       {},
       "",
       "Nothing converted: the grid dem.doc would overwrite the header file dem.doc.\n"},
      {"a symbolic link to the image",
       {"-o", "link.grd", "dem"},
       {{"link.grd", "dem.img", true}},
       "",
       "Nothing converted: the grid link.grd would overwrite the image file dem.img.\n"},
      {"a link to a symbolic link to the header",
       {"-o", "link.grd", "dem"},
       {{"mid.grd", "dem.doc", true}, {"link.grd", "mid.grd", true}},
       "",
       "Nothing converted: the grid link.grd would overwrite the header file dem.doc.\n"},
      {"a hard link to the image",
       {"-o", "hard.grd", "dem"},
       {{"hard.grd", "dem.img", false}},
       "",
       "Nothing converted: the grid hard.grd would overwrite the image file dem.img.\n"},
      {"a hard link to the header",
       {"-o", "hard.grd", "dem"},
       {{"hard.grd", "dem.doc", false}},
       "",
       "Nothing converted: the grid hard.grd would overwrite the header file dem.doc.\n"},
      {"the grid beside the image, hard-linked to it",
       {"dem"},
       {{"dem.grd", "dem.img", false}},
       "",
       "Nothing converted: the grid dem.grd would overwrite the image file dem.img.\n"},
      {"the newer layout's image",
       {"-o", "dem.rst", "dem.rdc"},
       {},
       "",
       "Nothing converted: the grid dem.rst would overwrite the image file dem.rst.\n"},
      {"a symbolic link to the newer layout's header",
       {"-o", "link.grd", "dem.rst"},
       {{"link.grd", "dem.rdc", true}},
       "",
       "Nothing converted: the grid link.grd would overwrite the header file dem.rdc.\n"},
      {"standard output appending to the image",
       {"-o", "-", "dem"},
       {},
       "sh -c 'exec \"$0\" \"$@\" >>dem.img'",
       "Nothing converted: standard output would overwrite the image file dem.img.\n"},
  };
  for (const auto& c : cases) {
    // Both layouts lie side by side in each case. The bare name dem takes the older pair, as the
    // expected messages show, while dem.rdc and dem.rst select the newer one.
    WriteSmallImage();
    WriteSmallRaster();
    for (const TLink& link : c.links) {
      if (link.symbolic) {
        std::filesystem::create_symlink(link.file, dir_ / link.name);
      } else {
        std::filesystem::create_hard_link(dir_ / link.file, dir_ / link.name);
      }
    }
    const std::ptrdiff_t files = FilesInFolder();
    // In the last row the prefix starts a shell that gets the program as $0 and its arguments as
    // $@, and sends standard output to the image. Opening with >> does not shorten the file, so
    // any change found below would be the program's doing.
    const TRun run = Run(c.arguments, c.prefix);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(ReadFile(dir_ / "dem.doc"), TDocFile().Text()) << c.name;
    EXPECT_EQ(ReadFile(dir_ / "dem.rdc"), TRdcFile().Text()) << c.name;
    for (const char* image : {"dem.img", "dem.rst"}) {
      EXPECT_EQ(ReadFile(dir_ / image), "\x0a\x14\x1e\x28\x32\x3c") << c.name << " " << image;
    }
    EXPECT_EQ(FilesInFolder(), files) << c.name;
    // remove_all takes the folder itself away too, hence the new one. Links left from one case
    // would make the next fail, as creating a link over an existing name is an error.
    std::filesystem::remove_all(dir_.Path());
    std::filesystem::create_directory(dir_.Path());
  }
}

TEST_F(CliTest, TheDecimalSeparatorComesFromTheLocaleSettings) {
  if (std::system("locale -a 2>/dev/null | grep -qi '^de_DE.utf-\\?8$'") != 0) {
    GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  }
  // MIN and MAX follow the locale, and a point is a decimal point in every
  // one; option values take a point only.
  const struct {
    const char* locale;
    std::vector<std::string> arguments;
    int status;
    const char* range = "";  // the grid's value range line, where checked
  } cases[] = {
      {"de_DE.UTF-8", {"dem", "1,5", "2"}, 0, " 1.50000000000000E+0000  2.00000000000000E+0000"},
      {"de_DE.UTF-8", {"dem", "1.5", "2"}, 0, " 1.50000000000000E+0000  2.00000000000000E+0000"},
      {"de_DE.UTF-8",
       {"dem.img", "1.5", "2.5"},
       0,
       " 1.50000000000000E+0000  2.50000000000000E+0000"},
      {"de_DE.UTF-8", {"dem", "1.5,2", "3"}, 1},
      {"C", {"dem", "1,5", "2"}, 1},
      {"de_DE.UTF-8", {"real", "-b", "-2.25", "-o", "dem.grd"}, 0},
      {"de_DE.UTF-8", {"real", "-b", "-2.25", "-o", "dem.grd", "-1,5", "2"}, 0},
      {"de_DE.UTF-8", {"real", "-b", "-2,25", "-o", "dem.grd"}, 2},
  };
  WriteSmallImage();
  WriteSmallRealImage();
  for (const auto& c : cases) {
    std::filesystem::remove(dir_ / "dem.grd");
    const TRun run = Run(c.arguments, std::string("LC_ALL=") + c.locale);
    EXPECT_EQ(run.status, c.status) << c.locale << " " << c.arguments[2] << ": " << run.err;
    if (c.status == 0 && c.arguments[0] == "real") {
      EXPECT_EQ(Line(Grid(), 10), " 1.70141000000000E+0038") << c.arguments.size();
    }
    if (*c.range != '\0') {
      EXPECT_EQ(Line(Grid(), 5), c.range) << c.arguments[1];
    }
  }
}

// The parser's forms are read in-process (options_test); these rows prove
// the exit status and the output of the program around them.
TEST_F(CliTest, OptionForms) {
  const std::string usage = kShortUsage;
  // A blank value that a byte cannot hold gives status 2 here, with one image; in a set the same
  // mistake fails only the image concerned, with status 1. The last row is a failed conversion and
  // not a usage error, so no usage text follows it.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string err;
    const char* output;  // the grid written, when the run succeeds
  } cases[] = {
      {"options before and after the arguments",
       {"-o", "out.grd", "dem", "-5", "100", "-c1"},
       0,
       "",
       "out.grd"},
      {"after -- a name that starts with -", {"--", "-dem"}, 0, "", "-dem.grd"},
      {"unknown option", {"-x", "dem"}, 2, "corvamap-cli: unknown option '-x'\n" + usage, ""},
      {"count with options",
       {"-c", "1", "dem", "0"},
       2,
       "corvamap-cli: expected IMAGE or IMAGE MIN MAX, got 2 arguments\n" + usage,
       ""},
      // Refused once the header is read, still before anything is written.
      {"blank beyond a byte",
       {"-b", "256", "dem"},
       2,
       "corvamap-cli: --blank: byte images hold whole numbers from 0 to 255\n" + usage,
       ""},
      {"blank not whole",
       {"-b", "2.5", "dem"},
       2,
       "corvamap-cli: --blank: byte images hold whole numbers from 0 to 255\n" + usage,
       ""},
      {"a grid Surfer 7 cannot hold",
       {"-f", "surfer7", "-c", "2", "dem"},
       1,
       "A Surfer 7 grid needs at least 2 columns and rows, not 1 x 1.\n",
       ""},
  };
  for (const auto& c : cases) {
    WriteSmallImage();
    // Copies under a name with a leading dash serve the row with --. They exist in the other rows
    // too, so that the count of four fixture files is the same for the whole table.
    std::filesystem::copy_file(dir_ / "dem.doc", dir_ / "-dem.doc");
    std::filesystem::copy_file(dir_ / "dem.img", dir_ / "-dem.img");
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    if (*c.output) {
      EXPECT_TRUE(Exists(c.output)) << c.name;
    }
    // A usage error comes before anything is written.
    EXPECT_EQ(FilesInFolder(), *c.output ? 5 : 4) << c.name;
    std::filesystem::remove_all(dir_.Path());
    std::filesystem::create_directory(dir_.Path());
  }
}

TEST_F(CliTest, EachFormatMatchesItsGoldenGrid) {
  WriteSmallImage();
  WriteSmallRealImage();
  // A grid written without -f is the reference for -f ascii, so the first row checks that ASCII is
  // the default. The binary formats are compared with stored files.
  ASSERT_EQ(Run({"dem", "-o", "plain.grd"}).status, 0);
  const struct {
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {{"dem", "-f", "ascii"}, Grid("plain.grd")},
      {{"dem", "-f", "surfer6"}, Golden("options/dem-byte.surfer6.grd")},
      {{"dem", "-f", "surfer7"}, Golden("options/dem-byte.surfer7.grd")},
      {{"real", "-f", "surfer6", "-o", "dem.grd"}, Golden("options/dem-real.surfer6.grd")},
      {{"real", "-f", "surfer7", "-o", "dem.grd"}, Golden("options/dem-real.surfer7.grd")},
  };
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[2] << run.err;
    EXPECT_TRUE(Grid() == c.expected) << c.arguments[0] << " " << c.arguments[2];
  }
}

TEST_F(CliTest, OptionsThatLeaveAGridNoReaderOpensFailBeforeAnythingIsWritten) {
  const std::string kSurfer6 = "A Surfer 6 grid needs at least 2 columns and rows, not ";
  // Contraction divides and drops the remainder: by 3, an image of 3 x 2 keeps 1 column and 0
  // rows; by 4, nothing; by 2, a single node. An image that is empty from the start is treated
  // differently from one that an option has emptied, which the last rows pin down.
  const struct {
    const char* name;
    int columns;
    int rows;
    std::vector<std::string> options;
    std::string err;  // empty: converts
  } cases[] = {
      {"a contraction that keeps no row",
       3,
       2,
       {"-c", "3"},
       "Contracted by 3, the 3 x 2 image leaves a grid of 1 x 0: "
       "a grid needs at least 1 column and row.\n"},
      {"a contraction that keeps nothing, to stdout",
       3,
       2,
       {"-c", "4", "-o", "-"},
       "Contracted by 4, the 3 x 2 image leaves a grid of 0 x 0: "
       "a grid needs at least 1 column and row.\n"},
      {"one row in Surfer 6", 3, 1, {"-f", "surfer6"}, kSurfer6 + "3 x 1.\n"},
      {"one column in Surfer 6", 1, 3, {"-f", "surfer6"}, kSurfer6 + "1 x 3.\n"},
      {"contracted to one node in Surfer 6",
       3,
       2,
       {"-f", "surfer6", "-c", "2"},
       kSurfer6 + "1 x 1.\n"},
      {"a header of no cells in Surfer 6", 0, 0, {"-f", "surfer6"}, kSurfer6 + "0 x 0.\n"},
      // What no option asked for converts as it always has.
      {"a contraction that keeps a node", 3, 2, {"-c", "2"}, ""},
      {"a header of no cells", 0, 0, {}, ""},
      {"a header of no cells contracted", 0, 0, {"-c", "2"}, ""},
      {"a header of no columns contracted", 0, 3, {"-c", "3"}, ""},
      {"one row in ASCII", 3, 1, {"-f", "ascii"}, ""},
      {"two by two in Surfer 6", 2, 2, {"-f", "surfer6"}, ""},
  };
  for (const auto& c : cases) {
    TDocFile doc;
    doc.columns = std::to_string(c.columns);
    doc.rows = std::to_string(c.rows);
    WriteCountingImage(c.columns, c.rows, doc);
    // Serves both outcomes: after an error this text must still be there, and after a success it
    // must be gone, which also catches a run that reports success without writing.
    WriteFile(dir_ / "dem.grd", "old grid");
    std::vector<std::string> arguments = c.options;
    arguments.emplace_back("dem");
    const TRun run = Run(arguments);
    EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    if (!c.err.empty()) {
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_EQ(Grid(), "old grid") << c.name;
    } else {
      EXPECT_NE(Grid(), "old grid") << c.name;
    }
    EXPECT_EQ(FilesInFolder(), 3) << c.name;
  }
}

TEST_F(CliTest, BlankCellsAndTheValueRangeOfTheOthers) {
  constexpr const char* kBlankLine = " 1.70141000000000E+0038";
  constexpr const char* kBlankRange = " 1.70141000000000E+0038  1.70141000000000E+0038";
  // Padded to 23 characters, the width of a real number in these grids, as is the Nan in the table
  // below.
  const std::string kInfinity = std::string(19, ' ') + "+Inf";
  WriteSmallImage();
  WriteSmallRealImage();
  // The range covers the cells that are left: with 50 blank it is still 10 to 60. Contracted by 2,
  // only the cell in column 2 of row 2 remains, which is 50; blanking it leaves no value at all,
  // and both limits become the blank value itself.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string rangeLine;
    std::vector<std::string> body;
  } cases[] = {
      {"a byte cell",
       {"dem", "-b", "50"},
       " 1.00000000000000E+0001  6.00000000000000E+0001",
       {"40", kBlankLine, "60", "10", "20", "30"}},
      {"MIN MAX given stand",
       {"dem", "0", "100", "-b", "10"},
       " 0.00000000000000E+0000  1.00000000000000E+0002",
       {"40", "50", "60", kBlankLine, "20", "30"}},
      {"no cell equal: the range of all cells",
       {"dem", "-b", "0"},
       " 1.00000000000000E+0001  6.00000000000000E+0001",
       {"40", "50", "60", "10", "20", "30"}},
      {"every kept cell blank", {"dem", "-b", "50", "-c", "2"}, kBlankRange, {kBlankLine}},
      {"real cells: NaN and infinity left out of the range",
       {"real", "-b", "-2.25", "-o", "dem.grd"},
       " 0.00000000000000E+0000  3.00000000000000E+0000",
       {kInfinity, " 0.00000000000000E+0000", " 3.00000000000000E+0000", " 1.50000000000000E+0000",
        kBlankLine, "                    Nan"}},
  };
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    const std::string grid = Grid();
    EXPECT_EQ(Line(grid, 5), c.rangeLine) << c.name;
    for (std::size_t i = 0; i < c.body.size(); ++i) {
      EXPECT_EQ(Line(grid, static_cast<int>(6 + i)), c.body[i]) << c.name << " line " << 6 + i;
    }
  }
  WriteSmallRaster(TRdcFile{}.Set("flag value", "10").Set("flag def'n", "background"));
  // Cells of 10 are flagged by the header, so the range of the rest starts at 20. With -b 60 the
  // flag no longer counts: 10 returns and the range is 10 to 50. With none, nothing is blank and
  // the range is the header's 0 to 255, not that of the cells.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string rangeLine;
    std::vector<std::string> body;
  } flagCases[] = {
      {"flagged cells blank, the range of the others",
       {"dem.rst"},
       " 2.00000000000000E+0001  6.00000000000000E+0001",
       {"40", "50", "60", kBlankLine, "20", "30"}},
      {"MIN MAX given stand",
       {"dem.rst", "0", "100"},
       " 0.00000000000000E+0000  1.00000000000000E+0002",
       {"40", "50", "60", kBlankLine, "20", "30"}},
      {"--blank replaces the flag",
       {"dem.rst", "-b", "60"},
       " 1.00000000000000E+0001  5.00000000000000E+0001",
       {"40", "50", kBlankLine, "10", "20", "30"}},
      {"--blank none keeps flagged cells and the header's range",
       {"dem.rst", "--blank", "none"},
       " 0.00000000000000E+0000  2.55000000000000E+0002",
       {"40", "50", "60", "10", "20", "30"}},
  };
  for (const auto& c : flagCases) {
    const TRun run = Run(c.arguments);
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    const std::string grid = Grid();
    EXPECT_EQ(Line(grid, 5), c.rangeLine) << c.name;
    for (std::size_t i = 0; i < c.body.size(); ++i) {
      EXPECT_EQ(Line(grid, static_cast<int>(6 + i)), c.body[i]) << c.name << " line " << 6 + i;
    }
  }
  // The binary grids carry the same value in their own type.
  ASSERT_EQ(Run({"dem", "-b", "50", "-f", "surfer6"}).status, 0);
  float blank6 = 0;
  // The cells begin at byte 56 and the bottom row comes first, so 50 is the second cell, one
  // 4-byte float further on. memcpy is used because the position in a string need not be aligned
  // for a float.
  std::memcpy(&blank6, Grid().data() + 56 + 4, sizeof blank6);
  EXPECT_EQ(blank6, 1.70141e38F);
  ASSERT_EQ(Run({"dem", "-b", "50", "-f", "surfer7"}).status, 0);
  double blank7 = 0;
  // Here the cells begin at byte 100 and are 8-byte doubles, so the second one stands at 108.
  std::memcpy(&blank7, Grid().data() + 100 + 8, sizeof blank7);
  EXPECT_EQ(blank7, 1.70141e38);
}

TEST_F(CliTest, CellCentersWithAndWithoutContraction) {
  // 9 x 6 cells of 10 x 10 from (0, 0) to (90, 60).
  TDocFile doc;
  doc.columns = "9";
  doc.rows = "6";
  doc.maxX = "90";
  doc.maxY = "60";
  WriteCountingImage(9, 6, doc);
  // The first cell's centre is 5 and the last one's 85. Contracted by 3, the first kept column is
  // the third, with its centre at 25; counted from the top at 60, row 3 has its centre at 35 and
  // row 6 at 5. Without --cell-centers the limits stay those of the image, contracted or not.
  const struct {
    std::vector<std::string> arguments;
    const char* xLine;
    const char* yLine;
  } cases[] = {
      {{"dem", "--cell-centers"},
       " 5.00000000000000E+0000  8.50000000000000E+0001",
       " 5.00000000000000E+0000  5.50000000000000E+0001"},
      // Columns 3, 6, 9 and rows 3 and 6 from the top are kept.
      {{"dem", "--cell-centers", "-c", "3"},
       " 2.50000000000000E+0001  8.50000000000000E+0001",
       " 5.00000000000000E+0000  3.50000000000000E+0001"},
      {{"dem", "-c", "3"},
       " 0.00000000000000E+0000  9.00000000000000E+0001",
       " 0.00000000000000E+0000  6.00000000000000E+0001"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run(c.arguments).status, 0);
    EXPECT_EQ(Line(Grid(), 3), c.xLine) << c.arguments.size();
    EXPECT_EQ(Line(Grid(), 4), c.yLine) << c.arguments.size();
  }
  // Surfer 7 places the lower-left node and the spacing from the same limits.
  ASSERT_EQ(Run({"dem", "--cell-centers", "-c", "3", "-f", "surfer7"}).status, 0);
  double placement[4];
  // Four doubles from byte 28: the X and Y of the lower-left node, then the spacing in X and in Y.
  // Three columns from 25 to 85 are (85 - 25) / 2 = 30 apart, and the two rows from 5 to 35 are
  // also 30 apart.
  std::memcpy(placement, Grid().data() + 28, sizeof placement);
  EXPECT_EQ(placement[0], 25);
  EXPECT_EQ(placement[1], 5);
  EXPECT_EQ(placement[2], 30);
  EXPECT_EQ(placement[3], 30);
}

TEST_F(CliTest, StandardOutputAndMissingFolders) {
  WriteSmallImage();
  ASSERT_EQ(Run({"dem"}).status, 0);
  const std::string grid = Grid();
  std::filesystem::remove(dir_ / "dem.grd");

  // Goes through RunPiped because standard output is a pipe here, which cannot be rewound or
  // replaced like a file, yet must carry the same bytes as the grid on disk.
  TRun run = RunPiped({"dem", "-o", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == grid);
  EXPECT_EQ(run.err, "");
  run = RunPiped({"dem", "-o", "-", "-f", "surfer7"});
  EXPECT_TRUE(run.out == Golden("options/dem-byte.surfer7.grd"));
  WriteFile(dir_ / "dem.img", "\x0a\x14");  // short: fails before the first byte
  run = RunPiped({"dem", "-o", "-"});
  EXPECT_EQ(run.status, 1);
  // A reader at the other end of the pipe must not receive the beginning of a grid that will not
  // be completed, so a failing run sends nothing at all.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "Read beyond end of file.\ndem.img: The file ends before the image's last cell\n");
  // "-" stands for standard output; a file of that name would mean that it had been taken as a
  // path.
  EXPECT_FALSE(Exists("-"));
  EXPECT_FALSE(Exists("dem.grd"));

  // Puts the full image back, so that the only thing left to fail is the missing folder, which the
  // program must report and not create.
  WriteSmallImage();
  run = Run({"dem", "-o", "missing/dem.grd"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Invalid filename.\nmissing/dem.grd: No such file or directory\n");
  EXPECT_FALSE(Exists("missing"));
}

}  // namespace
}  // namespace corvamap
