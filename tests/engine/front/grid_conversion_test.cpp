/*
 * Checks ConvertGrid from a filled-in job to the text grid on disk. The fixture describes a byte
 * image of 3 columns and 2 rows; a test changes the job, writes the image, converts, and compares
 * the grid's lines, the files in the folder and the boxes shown. The value tests cover cell types,
 * contraction, wide rows and images that come through a pipe. The others make a conversion fail or
 * be cancelled and check that an old grid keeps its text and that no temporary file stays behind.
 */
#include "engine/front/grid_conversion.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/base/cancel.h"
#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/progress.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TBoxRecorder;
using testing::TTempDir;
using testing::WriteFile;

// The header that the fixture's job gives: the mark, the columns and rows, then the ranges of X, Y
// and the values. Numbers are padded to fixed widths, so tests can cut lines out by position.
constexpr const char* kExampleHeader =
    "DSAA\r\n"
    "       3       2\r\n"
    " 0.00000000000000E+0000  3.00000000000000E+0001\r\n"
    " 0.00000000000000E+0000  2.00000000000000E+0001\r\n"
    " 0.00000000000000E+0000  2.55000000000000E+0002\r\n";

// The cast keeps the low 8 bits, so 255 becomes the byte 0xFF even where char is signed.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// Copies the floats as they lie in memory, 4 bytes each, in the byte order of the machine.
std::string FloatRecords(std::initializer_list<float> values) {
  std::string bytes(values.size() * 4, '\0');
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

std::vector<std::string> BodyLines(const std::string& grid) {
  std::vector<std::string> lines;
  std::istringstream in(grid);
  // getline stops at the line feed, so the last character cut off here is the carriage return.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  // Skips the five header lines. The minimum keeps the start within the list when the grid has
  // fewer lines, as when it is missing or empty.
  return {lines.begin() + std::min<std::ptrdiff_t>(5, std::ssize(lines)), lines.end()};
}

// Feeds `bytes` into a new FIFO at `path` from a thread, once a reader has
// opened it; a reader that never comes or leaves early does not hold it.
class TFifoFeeder {
 public:
  TFifoFeeder(const std::string& path, std::string bytes) : path_(path), bytes_(std::move(bytes)) {
    // The pipe is made before the thread starts and before the constructor returns, so the caller
    // can open the path at once. mkfifo fails if the name is taken, so an earlier image has to be
    // removed first.
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
    thread_ = std::thread([this] { Feed(); });
  }
  ~TFifoFeeder() {
    // Ends the wait for a reader that never came; without it the join would not return.
    stop_ = true;
    thread_.join();
  }
  TFifoFeeder(const TFifoFeeder&) = delete;
  TFifoFeeder& operator=(const TFifoFeeder&) = delete;

 private:
  void Feed() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    // Blocked in this thread, so that writing after the reader has left fails with EPIPE and
    // doesn't end the whole test process.
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    int fd = -1;
    // Opened without O_NONBLOCK, a pipe with no reader would hold the thread inside open, where it
    // can't see stop_. With the flag the open fails at once and is tried again each millisecond.
    while (!stop_ && (fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (fd < 0) return;
    ::fcntl(fd, F_SETFL, 0);
    // The descriptor is set back to blocking by now: a full pipe makes the write wait for the
    // reader, where a non-blocking one would fail and cut the image short.
    for (std::size_t at = 0; at < bytes_.size();) {
      const ssize_t written = ::write(fd, bytes_.data() + at, bytes_.size() - at);
      if (written <= 0) break;
      at += static_cast<std::size_t>(written);
    }
    ::close(fd);
  }

  std::string path_;
  std::string bytes_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class GridConversionTest : public ::testing::Test {
 protected:
  // The job is filled in by hand, without a header file, to match kExampleHeader. The image itself
  // is left for each test to write.
  GridConversionTest() {
    job_.InputBase = dir_ / "dem";
    job_.OutputPath = dir_ / "dem.grd";
    job_.Columns = 3;
    job_.Rows = 2;
    job_.Contract = 1;
    job_.XMax = 30;
    job_.YMax = 20;
    job_.ValueMax = 255;
  }
  void Image(const std::string& bytes) { WriteFile(dir_ / "dem.img", bytes); }
  std::string Grid() const { return ReadFile(dir_ / "dem.grd"); }
  std::vector<std::string> Body() const { return BodyLines(Grid()); }
  // Compares whole sets of names, so a file too many fails as surely as one missing. A pipe or a
  // folder counts by its name as well.
  bool OnlyFilesAre(std::initializer_list<const char*> names) const {
    std::set<std::string> present, expected(names.begin(), names.end());
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      present.insert(entry.path().filename().string());
    }
    return present == expected;
  }

  TConversionJob job_;
  TTempDir dir_;
  TBoxRecorder boxes_;
};

// The image holds its top row first, so 40, 50, 60, the second row, opens the body.
TEST_F(GridConversionTest, ByteImageGivesTheWholeGridBottomRowFirst) {
  Image(Bytes({10, 20, 30, 40, 50, 60}));
  ConvertGrid(job_);
  EXPECT_EQ(Grid(), std::string(kExampleHeader) + "40\r\n50\r\n60\r\n10\r\n20\r\n30\r\n");
  EXPECT_TRUE(boxes_.Texts().empty());

  job_.Contract = 2;
  ConvertGrid(job_);
  EXPECT_EQ(Grid().substr(0, 24), "DSAA\r\n       1       1\r\n");
  // With factor 2 the counts are 3 / 2 = 1 and 2 / 2 = 1, and the one cell kept is column 2 of row
  // 2.
  EXPECT_EQ(Body(), std::vector<std::string>{"50"});
}

// Binary integers are 16 bits, low byte first: the bytes 2, 1 give 2 + 256 = 258. Reals are single
// precision, so 0.1 shows its widened digits, and negative zero keeps its sign. Data after the
// last cell is ignored, as the byte 99 and the closing NaN record show. In ASCII images line
// breaks count as blanks, cells take the real form whatever the type, and missing numbers become
// 0.
TEST_F(GridConversionTest, EachMemberWritesItsForm) {
  const struct {
    const char* name;
    TDataType type;
    bool ascii;
    std::string image;
    std::vector<std::string> body;
  } cases[] = {
      {"byte", dtByte, false, Bytes({0, 255, 7, 1, 2, 3, 99}), {"1", "2", "3", "0", "255", "7"}},
      {"integer",
       dtInteger,
       false,
       Bytes({0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 1, 0, 0, 0, 2, 1}),
       {"1", "0", "258", "-1", "-32768", "32767"}},
      {"real",
       dtReal,
       false,
       FloatRecords({0.1f, -1.5f, 0.0f, 512.0f, -0.0f, 1e-45f}) + Bytes({0, 0, 0xC0, 0x7F}),
       {" 5.12000000000000E+0002", "-0.00000000000000E+0000", " 1.40129846432482E-0045",
        " 1.00000001490116E-0001", "-1.50000000000000E+0000", " 0.00000000000000E+0000"}},
      {"ascii, whatever the data type",
       dtInteger,
       true,
       "17 123456789\r\n0.3\r\n1 -2 .5\r\n",
       {" 1.00000000000000E+0000", "-2.00000000000000E+0000", " 5.00000000000000E-0001",
        " 1.70000000000000E+0001", " 1.23456792000000E+0008", " 3.00000011920929E-0001"}},
      {"ascii with missing numbers",
       dtByte,
       true,
       "1 2 3\n4",
       {" 4.00000000000000E+0000", " 0.00000000000000E+0000", " 0.00000000000000E+0000",
        " 1.00000000000000E+0000", " 2.00000000000000E+0000", " 3.00000000000000E+0000"}},
  };
  for (const auto& c : cases) {
    job_.DataType = c.type;
    job_.IsAscii = c.ascii;
    Image(c.image);
    ConvertGrid(job_);
    EXPECT_EQ(Body(), c.body) << c.name;
  }
}

// The four records are a quiet NaN, a signalling NaN, plus infinity and minus infinity. Their
// words are padded to 23 characters, the width of a written real: 20 + 3 and 19 + 4.
TEST_F(GridConversionTest, NotANumberAndInfinitiesOfARealImage) {
  job_.DataType = dtReal;
  job_.Columns = 4;
  job_.Rows = 1;
  Image(Bytes({0, 0, 0xC0, 0x7F, 1, 0, 0x80, 0x7F, 0, 0, 0x80, 0x7F, 0, 0, 0x80, 0xFF}));
  ConvertGrid(job_);
  EXPECT_EQ(Body(), (std::vector<std::string>{
                        std::string(20, ' ') + "Nan", std::string(20, ' ') + "Nan",
                        std::string(19, ' ') + "+Inf", std::string(19, ' ') + "-Inf"}));
}

// Counts are whole quotients, so a factor larger than the image gives a header of no cells and an
// empty body, not an error.
TEST_F(GridConversionTest, ContractionKeepsTheMultiplesOfTheFactor) {
  const struct {
    std::int32_t columns, rows, contract;
    const char* countLine;
    std::vector<std::string> body;
  } cases[] = {
      {3, 10, 3, "       1       3", {"26", "17", "8"}},  // rows 9, 6, 3; column 3
      {4, 4, 2, "       2       2", {"13", "15", "5", "7"}},
      {3, 2, 4, "       0       0", {}},
      {0, 2, 1, "       0       2", {}},
  };
  for (const auto& c : cases) {
    std::string image;
    // Each cell holds its own index from 0. For 3 columns, row 9 and column 3 give 8 * 3 + 2 = 26,
    // the first value expected in the first case.
    for (int i = 0; i < c.columns * c.rows; ++i) image += static_cast<char>(i);
    Image(image);
    job_.Columns = c.columns;
    job_.Rows = c.rows;
    job_.Contract = c.contract;
    ConvertGrid(job_);
    EXPECT_EQ(Grid().substr(6, 16), c.countLine);
    EXPECT_EQ(Body(), c.body) << c.columns << "x" << c.rows << " by " << c.contract;
  }
}

TEST_F(GridConversionTest, LargeContractionCountsAndOrder) {
  job_.Columns = 512;
  job_.Rows = 480;
  job_.Contract = 3;
  job_.DataType = dtInteger;
  std::string image(512 * 480 * 2, '\0');
  for (std::size_t row = 1; row <= 480; ++row) {
    // Column 3 is the first that factor 3 keeps; its index 2 is doubled because a cell has 2
    // bytes. The cast keeps the low byte and the high one stays 0, so row 480 is stored as 480 -
    // 256 = 224.
    image[((row - 1) * 512 + 2) * 2] = static_cast<char>(row);  // column 3 holds the row
  }
  Image(image);
  ConvertGrid(job_);
  const auto body = Body();
  // 512 / 3 = 170 columns and 480 / 3 = 160 rows. The index 170 is thus the start of the second
  // line written, row 477, and 159 * 170 that of the last, row 3.
  ASSERT_EQ(body.size(), 170u * 160u);
  EXPECT_EQ(Grid().substr(6, 16), "     170     160");
  EXPECT_EQ(body[0], std::to_string(480 % 256));
  EXPECT_EQ(body[170], std::to_string(477 % 256));
  EXPECT_EQ(body[159 * 170], "3");
}

TEST_F(GridConversionTest, RowsWiderThanOneReadConvertLikeNarrowOnes) {
  const std::int32_t columns = 300007, rows = 3;
  std::string image(static_cast<std::size_t>(columns) * rows, '\0');
  // The values repeat every 251 bytes, which doesn't divide the 300007 columns, so the rows start
  // at different values and a mix-up of rows shows.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 % 251);
  Image(image);
  job_.Columns = columns;
  job_.Rows = rows;
  for (std::int32_t contract : {1, 2, 3}) {
    job_.Contract = contract;
    ConvertGrid(job_);
    std::vector<std::string> expected;
    // Starts at the highest multiple of the factor: for 3 rows and factor 2 that is 3 / 2 * 2 = 2,
    // so row 3 is left out.
    for (std::int32_t row = rows / contract * contract; row >= contract; row -= contract) {
      for (std::int32_t column = contract; column <= columns; column += contract) {
        const auto index = static_cast<std::size_t>((row - 1) * columns + column - 1);
        expected.push_back(std::to_string(static_cast<unsigned char>(image[index])));
      }
    }
    // Compared inside EXPECT_TRUE so that a failure doesn't print hundreds of thousands of lines.
    EXPECT_TRUE(Body() == expected) << "contract " << contract;
  }
}

// The grid made from the plain file is the measure for the one made from a pipe with the same
// bytes. The image has 4 bytes a cell for whatever type, so byte and integer cases also leave
// unread data in the pipe.
TEST_F(GridConversionTest, APipedBinaryImageConvertsAsTheFileDoes) {
  const struct {
    TDataType type;
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t contract;
  } cases[] = {
      {dtByte, 1030, 1024, 1},  // more than one step of the held image's growth
      {dtInteger, 64, 48, 2},
      {dtReal, 64, 48, 1},
  };
  for (const auto& c : cases) {
    TConversionJob& job = job_;
    job.DataType = c.type;
    job.Columns = c.columns;
    job.Rows = c.rows;
    job.Contract = c.contract;
    // Every fourth byte 0x41 keeps each real record finite.
    std::string image(static_cast<std::size_t>(c.columns) * static_cast<std::size_t>(c.rows) * 4,
                      '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
      image[i] = static_cast<char>(i % 4 == 3 ? 0x41 : i * 7 % 251);
    }
    Image(image);
    ConvertGrid(job_);
    const std::string fromFile = Grid();
    // Frees the name for the pipe; the grid goes too, so the one compared later must be new.
    std::filesystem::remove(dir_ / "dem.img");
    std::filesystem::remove(dir_ / "dem.grd");
    {
      const TFifoFeeder feeder(dir_ / "dem.img", image);
      ConvertGrid(job_);
    }
    EXPECT_TRUE(Grid() == fromFile) << "type " << int(c.type);
    std::filesystem::remove(dir_ / "dem.img");
  }

  WriteFile(dir_ / "dem.grd", "the old grid");
  // The job is still that of the last case, which needs 64 * 48 * 4 = 12288 bytes, and the pipe
  // gives 5 before its end.
  const TFifoFeeder feeder(dir_ / "dem.img", "short");
  try {
    ConvertGrid(job_);
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 100);
  }
  EXPECT_EQ(Grid(), "the old grid");
  EXPECT_TRUE(OnlyFilesAre({"dem.img", "dem.grd"}));
  EXPECT_TRUE(boxes_.Texts().empty());
}

struct FailureCase {
  const char* name;
  // Spoils the job or the image for one case. A plain function pointer, so the lambdas can't
  // capture and work on what they are handed.
  void (*setUp)(TConversionJob&, const TTempDir&);
  std::string error;
  std::vector<std::string> boxes;
};

TEST_F(GridConversionTest, FailuresLeaveAnExistingGridAsItWasAndNoPartialFile) {
  const FailureCase cases[] = {
      {"missing binary image",
       [](TConversionJob&, const TTempDir& d) { std::filesystem::remove(d / "dem.img"); },
       "I/O error 103",
       {"inputfile not found"}},
      {"missing ascii image",
       [](TConversionJob& j, const TTempDir& d) {
         j.IsAscii = true;
         std::filesystem::remove(d / "dem.img");
       },
       "I/O error 104",
       {"inputfile not found"}},
      {"image that is a folder",
       [](TConversionJob&, const TTempDir& d) {
         std::filesystem::remove(d / "dem.img");
         std::filesystem::create_directory(d / "dem.img");
       },
       "I/O error 103",
       {"inputfile not found"}},
      {"missing image of no cells",
       [](TConversionJob& j, const TTempDir& d) {
         // No rows means no bytes to read, yet the missing image must still be reported.
         j.Rows = 0;
         std::filesystem::remove(d / "dem.img");
       },
       "I/O error 103",
       {"inputfile not found"}},
      {"short binary image",
       [](TConversionJob& j, const TTempDir&) { j.Rows = 3; },
       "Read beyond end of file",
       {}},
      {"real image whose size overflows 64 bits",
       [](TConversionJob& j, const TTempDir&) {
         j.DataType = dtReal;
         // The size would be about 1.8E19 bytes, beyond the 9.2E18 that a signed 64-bit number
         // holds; it must end as a short image, not wrap to a small size.
         j.Columns = j.Rows = 2147483647;
       },
       "Read beyond end of file",
       {}},
      {"ascii text that is not a number",
       [](TConversionJob& j, const TTempDir& d) {
         j.IsAscii = true;
         WriteFile(d / "dem.img", "1 2 x3");
       },
       "Invalid numeric input",
       {}},
      {"ascii number beyond single precision",
       [](TConversionJob& j, const TTempDir& d) {
         j.IsAscii = true;
         // The largest single-precision number is about 3.4E38.
         WriteFile(d / "dem.img", "1 2 1e39");
       },
       "Floating point overflow",
       {}},
      {"negative rows",
       [](TConversionJob& j, const TTempDir&) { j.Rows = -1; },
       "Range check error",
       {}},
      {"cells beyond memory",
       [](TConversionJob& j, const TTempDir& d) {
         j.IsAscii = true;
         // About 4.6E18 cells. Numbers missing from the text would count as 0, so it is the memory
         // for the cells that has to fail.
         j.Columns = j.Rows = 2147483647;
         WriteFile(d / "dem.img", "1");
       },
       "Out of memory",
       {}},
  };
  for (const auto& c : cases) {
    // Puts back the fields that the cases change, since the job is shared and the spoiling of one
    // case would reach the next.
    job_.Rows = 2;
    job_.DataType = dtByte;
    job_.IsAscii = false;
    job_.Columns = 3;
    Image(Bytes({10, 20, 30, 40, 50, 60}));
    WriteFile(dir_ / "dem.grd", "the old grid");
    c.setUp(job_, dir_);
    TBoxRecorder boxes;
    try {
      ConvertGrid(job_);
      ADD_FAILURE() << c.name << ": no error raised";
    } catch (const Exception& error) {
      EXPECT_EQ(error.what(), c.error) << c.name;
    }
    EXPECT_EQ(boxes.Texts(), c.boxes) << c.name;
    EXPECT_EQ(Grid(), "the old grid") << c.name;
    // Also right when the case has removed the image already or put an empty folder there: remove
    // takes both.
    std::filesystem::remove(dir_ / "dem.img");
    EXPECT_TRUE(OnlyFilesAre({"dem.grd"})) << c.name << ": a temporary file was left";
  }
}

// Images of several blocks, binary and ASCII.
struct LargeImageCase {
  const char* name;
  bool ascii;
  std::string image;
};
constexpr std::int32_t kLargeSide = 1000;
// One million cells: 1 MB as bytes and 3 MB as text, where each cell is \"12 \". One factor is
// widened first, so the product is computed as size_t.
constexpr std::size_t kLargeCells = std::size_t{kLargeSide} * kLargeSide;

std::vector<LargeImageCase> LargeImageCases() {
  std::string asciiImage;
  for (std::size_t i = 0; i < kLargeCells; ++i) asciiImage += "12 ";
  return {{"binary", false, std::string(kLargeCells, '\x07')}, {"ascii", true, asciiImage}};
}

TEST_F(GridConversionTest, ProgressRisesToOne) {
  for (const auto& c : LargeImageCases()) {
    job_.Columns = job_.Rows = kLargeSide;
    job_.IsAscii = c.ascii;
    Image(c.image);
    std::vector<double> reports;
    const ProgressHook previous =
        SetProgressHook([&](double fraction) { reports.push_back(fraction); });
    ConvertGrid(job_);
    // The hook refers to the local list of reports, so it has to be taken out before the list
    // goes.
    SetProgressHook(previous);
    ASSERT_GT(reports.size(), 2u) << c.name;
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end())) << c.name;
    EXPECT_EQ(reports.back(), 1) << c.name;
  }
}

// A cancel requested at the first progress report stops the conversion
// before its end.
TEST_F(GridConversionTest, ACancelStopsBetweenBlocksAndLeavesTheOldGrid) {
  for (const auto& c : LargeImageCases()) {
    job_.Columns = job_.Rows = kLargeSide;
    job_.IsAscii = c.ascii;
    Image(c.image);
    WriteFile(dir_ / "dem.grd", "the old grid");
    double reached = 0;
    // Repeats the request at each report; the last fraction seen tells how far the conversion
    // went.
    const ProgressHook previous = SetProgressHook([&](double fraction) {
      reached = fraction;
      RequestCancel();
    });
    // A request left over from earlier would stop the conversion before its first report, and
    // reached would stay 0.
    ClearCancel();
    EXPECT_THROW(ConvertGrid(job_), ECancelled) << c.name;
    SetProgressHook(previous);
    // The request outlives the conversion it stopped; left standing, it could cancel the next one.
    ClearCancel();
    EXPECT_GT(reached, 0) << c.name;
    EXPECT_LT(reached, 1) << c.name;
    EXPECT_TRUE(boxes_.Texts().empty()) << c.name;
    EXPECT_EQ(Grid(), "the old grid") << c.name;
    std::filesystem::remove(dir_ / "dem.img");
    EXPECT_TRUE(OnlyFilesAre({"dem.grd"})) << c.name << ": a temporary file was left";
  }
}

// No image is written here. Had it been looked for first, the error would be 103, as for a missing
// binary image, and not 3.
TEST_F(GridConversionTest, OutputThatCannotBeCreatedFailsBeforeTheImageIsRead) {
  job_.OutputPath = dir_ / "missing-folder/dem.grd";
  try {
    ConvertGrid(job_);
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 3);
    EXPECT_STREQ(error.what(), "Invalid filename");
  }
  job_.OutputPath = "";
  EXPECT_THROW(ConvertGrid(job_), EInOutError);
  // A folder in the place of the grid is told apart from a missing folder by its code, 5.
  job_.OutputPath = dir_.Path().string();
  try {
    ConvertGrid(job_);
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 5);
  }
}

TEST_F(GridConversionTest, CompanionFilesComeAndGoWithTheGrid) {
  Image(Bytes({10, 20, 30, 40, 50, 60}));
  WriteFile(dir_ / "dem.prj", "the user's own");
  job_.Companions = {{dir_ / "dem.grd.aux.xml", "<PAMDataset/>\n", {}},
                     {dir_ / "dem.prj", "PROJ\n", {}}};

  // Three rows need 9 bytes and the image has 6.
  job_.Rows = 3;  // a short image fails once the grid is open
  EXPECT_THROW(ConvertGrid(job_), EInOutError);
  EXPECT_TRUE(OnlyFilesAre({"dem.img", "dem.prj"}));
  EXPECT_EQ(ReadFile(dir_ / "dem.prj"), "the user's own");

  job_.Rows = 2;
  // The bad companion comes last, after two that can be made, so its failure shows that nothing is
  // put in place until the whole set can be.
  job_.Companions.push_back({dir_ / "no-folder/dem.txt", "x", {}});
  EXPECT_THROW(ConvertGrid(job_), EInOutError);
  EXPECT_TRUE(OnlyFilesAre({"dem.img", "dem.prj"}));

  job_.Companions.pop_back();
  ConvertGrid(job_);
  EXPECT_TRUE(OnlyFilesAre({"dem.img", "dem.grd", "dem.grd.aux.xml", "dem.prj"}));
  EXPECT_EQ(ReadFile(dir_ / "dem.grd.aux.xml"), "<PAMDataset/>\n");
  EXPECT_EQ(ReadFile(dir_ / "dem.prj"), "PROJ\n");
}

TEST_F(GridConversionTest, AFullDiskFailsWithDiskFull) {
  Image(Bytes({10, 20, 30, 40, 50, 60}));
  // This Linux device can be opened, but writing to it fails with ENOSPC, so the error comes from
  // the writing and not from the creation.
  job_.OutputPath = "/dev/full";
  try {
    ConvertGrid(job_);
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 101);
    EXPECT_STREQ(error.what(), "Disk full");
  }
}

TEST_F(GridConversionTest, AReplacedGridKeepsItsPermissionsAndItsLinks) {
  Image(Bytes({10, 20, 30, 40, 50, 60}));
  WriteFile(dir_ / "dem.grd", "old");
  ASSERT_EQ(::chmod((dir_ / "dem.grd").c_str(), 0640), 0);
  std::filesystem::create_symlink(dir_ / "dem.grd", dir_ / "link.grd");
  // The job names the link, not the grid. The new file must replace what the link points to; put
  // in place under the link's own name, it would turn the link into a plain file.
  job_.OutputPath = dir_ / "link.grd";
  ConvertGrid(job_);
  struct stat info {};
  ASSERT_EQ(::stat((dir_ / "dem.grd").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.grd"));
  EXPECT_EQ(Grid().substr(0, 4), "DSAA");
}

}  // namespace
}  // namespace corvamap
