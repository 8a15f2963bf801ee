// IDRISI files as other tools write them: each variant converts through the
// real executable to the grid of its plainly written twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cli_run.h"
#include "fifo_writer.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::RunCliIn;
using testing::TDocFile;
using testing::TFifoWriter;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

// Six one-byte cells, 10 to 60 in steps of 10, one for each cell of the 3 x 2 images the headers
// describe. None is zero, so building the string from a literal keeps all six. The cases that
// blank a cell flag 20, the second one.
const std::string kBytes = "\x0a\x14\x1e\x28\x32\x3c";
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Lays the cells out one after another as an image file holds them. The bytes are copied in the
// host's own order, so the default gives little-endian files on a little-endian host, which the
// expected grids rely on.
template <typename Cell>
std::string Cells(const std::vector<Cell>& cells, bool bigEndian = false) {
  std::string bytes;
  for (Cell cell : cells) {
    char raw[sizeof(Cell)];
    // Copying the raw bytes keeps a NaN's bit pattern and needs no conversion, whatever the cell
    // type.
    std::memcpy(raw, &cell, sizeof cell);
    // Reversed within one cell only; the order of the cells stays. The 16-bit 258 is 02 01 on a
    // little-endian host and 01 02 after this.
    if (bigEndian) std::reverse(raw, raw + sizeof raw);
    bytes.append(raw, sizeof raw);
  }
  return bytes;
}

// A newer-layout header with the helper's defaults except for the data type and the given labels,
// which are set in the order listed. Labels have to be spelled here as TRdcFile spells them; odd
// spellings are put in afterwards by Respelled.
TRdcFile Header(const std::string& dataType,
                std::vector<std::pair<std::string, std::string>> set = {}) {
  TRdcFile rdc;
  rdc.Set("data type", dataType);
  for (const auto& [label, value] : set) rdc.Set(label, value);
  return rdc;
}

// Each label's line spelled as `spelled`.
TRdcFile Respelled(TRdcFile rdc,
                   const std::vector<std::pair<std::string, std::string>>& spellings) {
  // Only the label changes; the value and the place of the line stay. A plain label that matches
  // no line changes nothing and raises no error, so it must be written exactly as the header has
  // it, or the variant is no different from its twin.
  for (auto& [label, value] : rdc.lines) {
    for (const auto& [plain, spelled] : spellings) {
      if (label == plain) label = spelled;
    }
  }
  return rdc;
}

// Turns the colon of each ": " into an equals sign and leaves the blanks, so "flag value  : 20"
// becomes "flag value  = 20". The pair must include the blank: a colon with none after it is kept.
// The search can resume at the same place because the colon there is gone.
std::string WithEquals(const std::string& text) {
  std::string out = text;
  for (std::size_t at = out.find(": "); at != std::string::npos; at = out.find(": ", at)) {
    out[at] = '=';
  }
  return out;
}

struct TFiles {
  std::vector<std::pair<std::string, std::string>> files;  // name, content
  std::vector<std::string> arguments;
  std::string grid = "dem.grd";
};

// The grid a set of files converts to, or the failure.
std::string GridOf(const TFiles& files) {
  // Each call gets its own folder, so a variant cannot pick up its twin's files or read its grid.
  const TTempDir dir;
  for (const auto& [name, content] : files.files) WriteFile(dir / name, content);
  const int status = RunCliIn(dir.Path(), files.arguments);
  // A failure comes back as text beginning with "exit", which a grid does not begin with, so
  // callers can compare or search one string for both outcomes.
  if (status != 0) return "exit " + std::to_string(status) + ": " + ReadFile(dir / ".err");
  return ReadFile(dir / files.grid);
}

// Compares whole grids byte by byte, so no expected grid is spelled out: a variant is right when
// it gives what the same data gives in the plain layout. Warnings on standard error are not
// compared here.
TEST(IdrisiVariantsTest, EachConvertsLikeItsPlainTwin) {
  const TRdcFile plain = Header("byte");
  // The second and fourth cells are NaN here and -9999 in the next list, the others equal. Once
  // NaN is the blank value in one run and -9999 in the other, both grids must have the same
  // blanks.
  const std::vector<float> reals = {1.5F, kNan, 3, kNan, 5, 6};
  const std::vector<float> realsFlagged = {1.5F, -9999, 3, -9999, 5, 6};
  // Values that show a wrong byte order: 258 (0x0102) would read as 513 and 513 as 258, -32768
  // (0x8000) as 128 and 32767 as -129. Only -1 and 0 read the same both ways.
  const std::vector<std::int16_t> integers = {-1, 258, -32768, 32767, 0, 513};
  // The reals go up to 6, so the header's maximum is set to match them.
  const TRdcFile real = Header("real", {{"max. value", "6"}});
  const TRdcFile integer = Header("integer");
  const TDocFile docReal = [] {
    TDocFile doc;
    doc.dataType = "real";
    return doc;
  }();
  // An old header's writers put the flag after the lines read by position.
  std::string docFlagged = docReal.Text();
  // The 18 characters are exactly "flag value  : none": a label of 12, the colon, a blank and the
  // 4 letters of the value. If the helper ever writes that line differently, find returns npos and
  // replace throws, so the test fails instead of running on an unflagged header.
  docFlagged.replace(docFlagged.find("flag value  : none"), 18,
                     "flag value  : -9999\r\nflag def'n  : missing data");
  // A flag case pairs a header that carries the flag with a plain header and the same value given
  // to -b. Flag value 20 with "background" or the NaN with "missing data" must therefore blank
  // cells without any option, while "-b flag" asks for the header's value by name.
  const struct {
    const char* name;
    // Packed images are pairs of a count and a value, both of the cell's type: 2 10 3 20 1 30
    // stands for 10 10 20 20 20 30. With 3 columns the run of 20s starts in the first row and ends
    // in the second, so runs must not be cut at a row's end. In the big-endian case the counts are
    // swapped as well as the values.
    TFiles variant;
    TFiles twin;
  } cases[] = {
      {"filetype without a blank",
       {{{"dem.rdc", Respelled(plain, {{"file type", "filetype"}}).Text()}, {"dem.rst", kBytes}},
        {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"labels in other cases and dots",
       {{{"dem.rdc", Respelled(plain, {{"data type", "Data Type"},
                                       {"min. X", "MIN.X"},
                                       {"max. value", "max value"},
                                       {"ref. system", "ref.System"},
                                       {"file title", "file Title"}})
                         .Text()},
         {"dem.rst", kBytes}},
        {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"equals signs",
       {{{"dem.rdc", WithEquals(plain.Text())}, {"dem.rst", kBytes}}, {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"flag def`n and flag Value",
       {{{"dem.rdc", Respelled(Header("byte", {{"flag value", "20"}, {"flag def'n", "background"}}),
                               {{"flag def'n", "flag def`n"}, {"flag value", "flag Value"}})
                         .Text()},
         {"dem.rst", kBytes}},
        {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"-b", "20", "dem.rst"}}},
      {"flag defnn",
       {{{"dem.rdc", Respelled(Header("byte", {{"flag value", "20"}, {"flag def'n", "background"}}),
                               {{"flag def'n", "flag defnn"}, {"pos'n error", "posnn error"}})
                         .Text()},
         {"dem.rst", kBytes}},
        {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"-b", "20", "dem.rst"}}},
      {"a nan flag",
       {{{"dem.rdc",
          Header("real",
                 {{"max. value", "6"}, {"flag value", "NaN"}, {"flag def'n", "missing data"}})
              .Text()},
         {"dem.rst", Cells(reals)}},
        {"dem.rst"}},
       {{{"dem.rdc", real.Text()}, {"dem.rst", Cells(realsFlagged)}}, {"-b", "-9999", "dem.rst"}}},
      {"-b nan, surfer 7",
       {{{"dem.rdc", real.Text()}, {"dem.rst", Cells(reals)}},
        {"-b", "nan", "-f", "surfer7", "dem.rst"}},
       {{{"dem.rdc", real.Text()}, {"dem.rst", Cells(realsFlagged)}},
        {"-b", "-9999", "-f", "surfer7", "dem.rst"}}},
      {"-b nan, old layout, surfer 6",
       {{{"dem.doc", docReal.Text()}, {"dem.img", Cells(reals)}},
        {"-b", "nan", "-f", "surfer6", "dem.img"}},
       {{{"dem.doc", docReal.Text()}, {"dem.img", Cells(realsFlagged)}},
        {"-b", "-9999", "-f", "surfer6", "dem.img"}}},
      {"big-endian integers",
       {{{"dem.rdc", Header("integer", {{"byteorder", "BIG_ENDIAN"}}).Text()},
         {"dem.rst", Cells(integers, true)}},
        {"dem.rst"}},
       {{{"dem.rdc", integer.Text()}, {"dem.rst", Cells(integers)}}, {"dem.rst"}}},
      {"big-endian reals",
       {{{"dem.rdc", Header("real", {{"max. value", "6"}, {"byteorder", "big"}}).Text()},
         {"dem.rst", Cells(realsFlagged, true)}},
        {"dem.rst"}},
       {{{"dem.rdc", real.Text()}, {"dem.rst", Cells(realsFlagged)}}, {"dem.rst"}}},
      {"little-endian said",
       {{{"dem.rdc", Header("integer", {{"byteorder", "LITTLE_ENDIAN"}}).Text()},
         {"dem.rst", Cells(integers)}},
        {"dem.rst"}},
       {{{"dem.rdc", integer.Text()}, {"dem.rst", Cells(integers)}}, {"dem.rst"}}},
      {"upper-case names, the image named",
       {{{"OUTPUT.RDC", plain.Text()}, {"OUTPUT.RST", kBytes}}, {"OUTPUT.RST"}, "OUTPUT.grd"},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"upper-case names, the base named",
       {{{"OUTPUT.RDC", plain.Text()}, {"OUTPUT.RST", kBytes}}, {"OUTPUT"}, "OUTPUT.grd"},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"old layout in upper case",
       {{{"DEM.DOC", TDocFile().Text()}, {"DEM.IMG", kBytes}}, {"DEM.DOC"}, "DEM.grd"},
       {{{"dem.doc", TDocFile().Text()}, {"dem.img", kBytes}}, {"dem.doc"}}},
      {"mixed case",
       {{{"Dem.Rdc", plain.Text()}, {"Dem.rst", kBytes}}, {"Dem.Rdc"}, "Dem.grd"},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"-b flag on an old header with flag lines",
       {{{"dem.doc", docFlagged}, {"dem.img", Cells(realsFlagged)}}, {"-b", "flag", "dem.img"}},
       {{{"dem.doc", docReal.Text()}, {"dem.img", Cells(realsFlagged)}},
        {"-b", "-9999", "dem.img"}}},
      {"packed bytes, runs across rows",
       {{{"dem.rdc", Header("byte", {{"file type", "packed binary"}}).Text()},
         {"dem.rst", Cells<std::uint8_t>({2, 10, 3, 20, 1, 30})}},
        {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", Cells<std::uint8_t>({10, 10, 20, 20, 20, 30})}},
        {"dem.rst"}}},
      {"packed integers",
       {{{"dem.rdc", Header("integer", {{"file type", "Packed Binary"}}).Text()},
         {"dem.rst", Cells<std::int16_t>({1, -1, 4, 258, 1, -32768})}},
        {"dem.rst"}},
       {{{"dem.rdc", integer.Text()},
         {"dem.rst", Cells<std::int16_t>({-1, 258, 258, 258, 258, -32768})}},
        {"dem.rst"}}},
      {"packed big-endian integers",
       {{{"dem.rdc",
          Header("integer", {{"file type", "packed binary"}, {"byteorder", "big_endian"}}).Text()},
         {"dem.rst", Cells<std::int16_t>({3, 513, 3, -300}, true)}},
        {"dem.rst"}},
       {{{"dem.rdc", integer.Text()},
         {"dem.rst", Cells<std::int16_t>({513, 513, 513, -300, -300, -300})}},
        {"dem.rst"}}},
      {"a byte-order mark, newer header",
       {{{"dem.rdc", "\xEF\xBB\xBF" + plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"dem.rst"}}},
      {"a byte-order mark, old header",
       {{{"dem.doc", "\xEF\xBB\xBF" + docReal.Text()}, {"dem.img", Cells(reals)}}, {"dem.img"}},
       {{{"dem.doc", docReal.Text()}, {"dem.img", Cells(reals)}}, {"dem.img"}}},
      {"-b flag on a newer header",
       {{{"dem.rdc", Header("byte", {{"flag value", "20"}, {"flag def'n", "background"}}).Text()},
         {"dem.rst", kBytes}},
        {"-b", "flag", "dem.rst"}},
       {{{"dem.rdc", plain.Text()}, {"dem.rst", kBytes}}, {"-b", "20", "dem.rst"}}},
  };
  for (const auto& c : cases) {
    const std::string twin = GridOf(c.twin);
    // The twin has to convert first. Without this check a variant and a twin that failed with the
    // same message would count as equal.
    ASSERT_EQ(twin.rfind("exit", 0), std::string::npos) << c.name << ": " << twin;
    EXPECT_EQ(GridOf(c.variant), twin) << c.name;
  }
}

// A header on a pipe can be read once only: the grid and the coordinate
// system both come from that one read.
TEST(IdrisiVariantsTest, AHeaderOnANamedPipeConverts) {
  // Naming a UTM system makes the run write a .prj and a .grd.aux.xml besides the grid, so the
  // header's system is needed as well as its dimensions.
  TDocFile utmDoc;
  utmDoc.refSystem = "utm-30n";
  // The outputs are the files compared between the two runs; the plane case lists the grid alone.
  const struct {
    const char* name;
    std::string header;
    std::string headerName;
    std::string image;
    std::vector<std::string> arguments;
    std::vector<std::string> outputs;
  } cases[] = {
      {"old header, plane", TDocFile().Text(), "dem.doc", "dem.img", {"dem.img"}, {"dem.grd"}},
      {"old header, utm-30n, flag asked",
       utmDoc.Text(),
       "dem.doc",
       "dem.img",
       {"-b", "flag", "dem.img"},
       {"dem.grd", "dem.prj", "dem.grd.aux.xml"}},
      {"newer header, utm-30n",
       TRdcFile().Set("ref. system", "utm-30n").Text(),
       "dem.rdc",
       "dem.rst",
       {"dem.rst"},
       {"dem.grd", "dem.prj", "dem.grd.aux.xml"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same conversion runs in two folders that differ only in whether the header is a regular
    // file or a pipe; the first run supplies the expected output.
    const TTempDir plain;
    const TTempDir piped;
    WriteFile(plain / c.headerName, c.header);
    for (const TTempDir* dir : {&plain, &piped}) WriteFile(*dir / c.image, kBytes);
    ASSERT_EQ(RunCliIn(plain.Path(), c.arguments), 0) << ReadFile(plain / ".err");
    {
      // The writer lives only for this block, so it is gone before the results are compared. A
      // program that waited on the pipe for a second reading would be stopped by the timeout with
      // a nonzero status, and the test would fail instead of hanging.
      const TFifoWriter fifo(piped / c.headerName, c.header);
      ASSERT_EQ(RunCliIn(piped.Path(), c.arguments, "timeout 20"), 0) << ReadFile(piped / ".err");
    }
    EXPECT_EQ(ReadFile(piped / ".err"), ReadFile(plain / ".err"));
    for (const std::string& output : c.outputs) {
      EXPECT_EQ(ReadFile(piped / output), ReadFile(plain / output)) << output;
    }
  }
}

// Refused before anything is written, naming the header and what is wrong.
TEST(IdrisiVariantsTest, HeadersThatCannotBeReadAreRefusedNamingTheFile) {
  const std::string doc = TDocFile().Text();
  std::size_t line9 = 0;
  // Each step moves past one CRLF, so after eight of them line9 is the offset of the ninth line's
  // first character.
  for (int line = 0; line < 8; ++line) line9 = doc.find("\r\n", line9) + 2;
  // The system is the sixth line of the old header, so cutting in front of it leaves five whole
  // lines.
  const std::string fiveLines = doc.substr(0, doc.find("ref. system"));
  // Newlines alone add the 1 MiB, so the total passes the size limit while no line comes near the
  // limit for a single line.
  const std::string tooLarge = TRdcFile().Text() + std::string(std::size_t{1} << 20, '\n');
  const std::string longLine = doc + "comment     : " + std::string(std::size_t{64} << 10, 'x');
  const std::string notIdrisi = ": it cannot be an IDRISI header.\n";
  const struct {
    const char* name;
    std::string headerName;  // a link to /dev/zero when `header` is empty
    std::string header;
    std::string image;
    std::string err;
  } cases[] = {
      {"an old header of 5 lines", "dem.doc", fiveLines, "dem.img",
       "The header dem.doc ends at line 5: an IDRISI .doc header has at least 16 lines.\n"},
      {"an old header cut by a Ctrl-Z in line 9", "dem.doc",
       doc.substr(0, line9 + 16) + "\x1a" + doc.substr(line9 + 16), "dem.img",
       "The header dem.doc ends at line 9: an IDRISI .doc header has at least 16 lines.\n"},
      {"a header over 1 MiB", "dem.rdc", tooLarge, "dem.rst",
       "The header dem.rdc is larger than 1 MiB" + notIdrisi},
      {"a line over 64 KiB", "dem.doc", longLine, "dem.img",
       "The header dem.doc has a line longer than 64 KiB (line 19)" + notIdrisi},
      {"/dev/zero as the newer header", "dem.rdc", "", "dem.rst",
       "The header dem.rdc is larger than 1 MiB" + notIdrisi},
      {"/dev/zero as the old header", "dem.doc", "", "dem.img",
       "The header dem.doc is larger than 1 MiB" + notIdrisi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TTempDir dir;
    if (c.header.empty()) {
      // The device gives zero bytes without end and has no newline, so the reader can stop only by
      // its own limit and cannot wait for the end of the file.
      std::filesystem::create_symlink("/dev/zero", dir / c.headerName);
    } else {
      WriteFile(dir / c.headerName, c.header);
    }
    WriteFile(dir / c.image, kBytes);
    // Status 1 is the program's own refusal; a run ended by the timeout would give another status.
    EXPECT_EQ(RunCliIn(dir.Path(), {c.image}, "timeout 10"), 1);
    EXPECT_EQ(ReadFile(dir / ".err"), c.err);
    // The folder may hold only the two inputs and the run's captured output, which shows that no
    // grid, not even a partial one, was left behind. The names are sorted because a directory is
    // listed in no particular order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".err", ".out", c.headerName, c.image}));
  }
}

// The runs give 2 + 3 = 5 cells where the header promises 6, so the stream ends on a whole pair
// but too early.
TEST(IdrisiVariantsTest, APackedStreamEndingEarlyFailsNamingTheImage) {
  const TFiles files{{{"dem.rdc", Header("byte", {{"file type", "packed binary"}}).Text()},
                      {"dem.rst", Cells<std::uint8_t>({2, 10, 3, 20})}},
                     {"dem.rst"}};
  EXPECT_EQ(GridOf(files), "exit 1: The packed image dem.rst ends after 5 of its 6 cells.\n");
}

// No file is named exactly dem.rdc, and two names differ from it only in case, so neither may be
// chosen silently. The test needs a file system that tells upper from lower case, or both writes
// would go to one file.
TEST(IdrisiVariantsTest, NamesThatCouldMeanTwoFilesStopAndSaySo) {
  const TTempDir dir;
  WriteFile(dir / "dem.RDC", TRdcFile().Text());
  WriteFile(dir / "dem.Rdc", TRdcFile().Text());
  WriteFile(dir / "dem.rst", kBytes);
  EXPECT_EQ(RunCliIn(dir.Path(), {"dem.rst"}), 1);
  EXPECT_EQ(ReadFile(dir / ".err"), "Two files could be meant: dem.RDC and dem.Rdc.\n");
}

// Asking for the header's flag when the header says "none" is a warning, not an error: the status
// stays 0.
TEST(IdrisiVariantsTest, FlagOnAnOldHeaderWithoutAFlagWarnsAndBlanksNothing) {
  const TTempDir dir;
  WriteFile(dir / "dem.doc", TDocFile().Text());
  WriteFile(dir / "dem.img", kBytes);
  EXPECT_EQ(RunCliIn(dir.Path(), {"-b", "flag", "dem.doc"}), 0);
  EXPECT_EQ(ReadFile(dir / ".err"),
            "The field \"flag value\" of dem.doc cannot be read: \"none\"; no cells are blank.\n");
  // Read before the second run, which writes its grid under the same name. That run has no -b, so
  // equality shows that nothing was blanked.
  const std::string flagged = ReadFile(dir / "dem.grd");
  EXPECT_EQ(RunCliIn(dir.Path(), {"dem.doc"}), 0);
  EXPECT_EQ(flagged, ReadFile(dir / "dem.grd"));
}

}  // namespace
}  // namespace corvamap
