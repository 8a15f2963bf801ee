// The window's preview draws the kept cells as the grid holds them, the
// first image row on top, and its range is the one the conversion writes.
#include "engine/front/image_preview.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "engine/writing/grid_header.h"
#include "fifo_writer.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TBoxRecorder;
using testing::TDocFile;
using testing::TFifoWriter;
using testing::TRdcFile;
using testing::TTempDir;
using testing::WriteFile;

// Preview cells are floats, so the blank is narrowed once here to compare equal with them.
const float kBlank = static_cast<float>(kBlankValue);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// How the image file stores its cells. The two big endian kinds differ from their partners in byte
// order alone, which the header states on a line of its own.
enum class TStorage { Binary, BigEndian, Ascii, Packed, PackedBigEndian };

// An image as its header and cells: cell (r, c) from 0, top row first,
// holds base + 10 r + c unless `cells` lists them (an ASCII image's words,
// as many as the text holds), so a drawn value says which cell was drawn.
struct TImage {
  TImageLayout layout;
  std::string dataType;  // as the header says: byte, integer, real
  TStorage storage;
  std::int32_t columns;
  std::int32_t rows;
  double base = 0;
  // Listed row by row from the top. An ASCII list may be shorter than columns x rows, since its
  // words are written out as they stand; a packed image needs the full list, because each of its
  // cells is looked up.
  std::vector<std::string> cells = {};  // ASCII words, when given
  // HeaderText writes this for the newer layout alone, so a flag given to an ilDocImg image has no
  // effect.
  std::string flag = "none";            // the newer header's flag value
};

// The choices the window makes, and the room it has.
struct TChoice {
  std::int32_t contract;
  std::optional<double> blank;  // as -b gives it; none: the header's
  // The most columns and rows that may be drawn, counted after the contraction.
  TPreviewRoom room;
};

struct TDrawn {
  std::int32_t columns;
  std::int32_t rows;
  // Distance between drawn cells, counted in kept cells and the same both ways. In these cases it
  // is the smallest that fits the room: 6 x 4 cells in a room of 2 x 2 need 3, as 2 would still
  // leave 3 columns.
  std::int64_t step;
  std::vector<float> cells;
};

struct TPreviewCase {
  std::string name;
  TImage image;
  TChoice choice;
  TDrawn drawn;
};

// With a base of 0.5, cell (2, 4) holds 24.5. The value is unique to its cell while there are at
// most 10 columns.
double CellValue(const TImage& image, int r, int c) {
  if (!image.cells.empty())
    return std::stod(image.cells[static_cast<std::size_t>(r * image.columns + c)]);
  return image.base + 10 * r + c;
}

int CellBytes(const std::string& dataType) {
  return dataType == "byte" ? 1 : dataType == "integer" ? 2 : 4;
}

// Appends one cell in the width of its data type. The bytes are copied in the host's order and
// reversed for big endian, so the result is right on a little endian host.
void AppendCell(std::string& out, double value, const std::string& dataType, bool bigEndian) {
  char bytes[4];
  const int size = CellBytes(dataType);
  // Going through a wide integer keeps the low byte of a large value; converting such a double
  // straight to char would be undefined.
  if (size == 1) bytes[0] = static_cast<char>(static_cast<std::int64_t>(value));
  if (size == 2) {
    const auto cell = static_cast<std::int16_t>(static_cast<std::int64_t>(value));
    std::memcpy(bytes, &cell, 2);
  }
  if (size == 4) {
    const auto cell = static_cast<float>(value);
    std::memcpy(bytes, &cell, 4);
  }
  if (bigEndian) std::reverse(bytes, bytes + size);
  out.append(bytes, static_cast<std::size_t>(size));
}

// Listed words are written as given, so a test can end the text early or spell a value such as -0.
// Otherwise the values follow row by row, with line ends that are just more blanks between
// numbers.
std::string AsciiText(const TImage& image) {
  std::string text;
  if (!image.cells.empty()) {
    for (const std::string& word : image.cells) text += word + " ";
    return text;
  }
  for (int r = 0; r < image.rows; ++r) {
    for (int c = 0; c < image.columns; ++c) text += std::to_string(CellValue(image, r, c)) + " ";
    text += "\r\n";
  }
  return text;
}

// Equal neighbours go into one run, so runs cross rows.
std::string PackedBytes(const TImage& image, bool bigEndian) {
  // Writes count and value pairs over the cells taken as one long row. Four 1s, six 2s, seven 3s,
  // six 4s and one 5 become five pairs that cover all 24 cells of an 8 x 3 image.
  std::string bytes;
  const int cells = image.columns * image.rows;
  for (int cell = 0; cell < cells;) {
    const double value = CellValue(image, cell / image.columns, cell % image.columns);
    int count = 1;
    // The bound is tested first, so no cell past the last is looked up.
    while (cell + count < cells && CellValue(image, (cell + count) / image.columns,
                                             (cell + count) % image.columns) == value) {
      ++count;
    }
    // The count takes the same width and byte order as a cell, so a run in a byte image must stay
    // within 255.
    AppendCell(bytes, count, image.dataType, bigEndian);
    AppendCell(bytes, value, image.dataType, bigEndian);
    cell += count;
  }
  return bytes;
}

std::string ImageBytes(const TImage& image) {
  switch (image.storage) {
    case TStorage::Ascii:
      return AsciiText(image);
    case TStorage::Packed:
    case TStorage::PackedBigEndian:
      return PackedBytes(image, image.storage == TStorage::PackedBigEndian);
    case TStorage::Binary:
    case TStorage::BigEndian:
      break;
  }
  std::string bytes;
  for (int r = 0; r < image.rows; ++r) {
    for (int c = 0; c < image.columns; ++c) {
      AppendCell(bytes, CellValue(image, r, c), image.dataType,
                 image.storage == TStorage::BigEndian);
    }
  }
  return bytes;
}

// Says nothing of the byte order, so both packed kinds share one name, as do both plain binary
// ones.
std::string FileType(TStorage storage) {
  if (storage == TStorage::Ascii) return "ascii";
  if (storage == TStorage::Packed || storage == TStorage::PackedBigEndian) return "packed binary";
  return "binary";
}

bool IsBigEndian(TStorage storage) {
  return storage == TStorage::BigEndian || storage == TStorage::PackedBigEndian;
}

// The older layout gets no byte order line here, so big endian images have to use ilRdcRst for the
// reader to learn of it.
std::string HeaderText(const TImage& image) {
  if (image.layout == ilDocImg) {
    TDocFile doc;
    doc.dataType = image.dataType;
    doc.fileType = FileType(image.storage);
    doc.columns = std::to_string(image.columns);
    doc.rows = std::to_string(image.rows);
    return doc.Text();
  }
  TRdcFile rdc;
  rdc.Set("data type", image.dataType)
      .Set("file type", FileType(image.storage))
      .Set("columns", std::to_string(image.columns))
      .Set("rows", std::to_string(image.rows))
      .Set("flag value", image.flag)
      .Set("flag def'n", image.flag == "none" ? "none" : "missing data");
  if (IsBigEndian(image.storage)) rdc.Set("byte order", "big endian");
  return rdc.Text();
}

// The bits of a range's ends, so that 0 and -0 differ.
struct TRangeBits {
  std::uint64_t low;
  std::uint64_t high;
  bool operator==(const TRangeBits&) const = default;
};

TRangeBits BitsOf(double low, double high) {
  TRangeBits bits{};
  std::memcpy(&bits.low, &low, sizeof low);
  std::memcpy(&bits.high, &high, sizeof high);
  return bits;
}

// What a call raised: its type, message and the line naming the file.
struct TRaised {
  std::string message;
  std::string detail;
  bool operator==(const TRaised&) const = default;
};

// Turns an exception into a value that can be compared with that of another call. A call that
// returns normally gives a fixed message, and an exception not derived from Exception passes
// through and fails the test.
TRaised Raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& error) {
    return {error.what(), ErrorDetail(error)};
  }
  return {"nothing raised", ""};
}

// Writes an image as files, reads its header back into a job, and offers the real conversion's
// range as the reference that the preview's range is held to.
class ImagePreviewTest : public ::testing::Test {
 protected:
  // The job as the window holds it once the header is read and the
  // factor and blank are chosen.
  TConversionJob Job(const TImage& image, std::int32_t contract, std::optional<double> blank,
                     const std::string& name = "image") {
    TConversionJob job;
    job.InputBase = dir_ / name;
    job.Layout = image.layout;
    WriteFile(job.InputBase + HeaderExtension(image.layout), HeaderText(image));
    WriteFile(job.InputBase + ImageExtension(image.layout), ImageBytes(image));
    // EXPECT is used because the ASSERT forms return without a value, which a function that
    // returns a job cannot do.
    EXPECT_TRUE(ReadImageHeader(job));
    // Set after the header is read, so that nothing the read stores can replace the factor or the
    // blank chosen here.
    job.Contract = contract;
    if (blank) job.BlankValue = *blank;
    return job;
  }

  // The header range of the real conversion, bit for bit: the Surfer 7
  // grid holds it as two doubles.
  TRangeBits ConvertedRange(TConversionJob job) {
    // The job is a copy, so the output path and format set here do not reach the job that the
    // preview uses.
    job.OutputPath = dir_ / "range.grd";
    job.GridFormat = gfSurfer7;
    job.RangeFromCells = true;
    ConvertGrid(job);
    const std::string grid = ReadFile(job.OutputPath);
    double low = 0, high = 0;
    // Copied out bytewise because offset 60 is not a multiple of 8, so the doubles may not be
    // aligned for a direct read.
    std::memcpy(&low, grid.data() + kSurfer7ZMin, sizeof low);
    std::memcpy(&high, grid.data() + kSurfer7ZMin + sizeof low, sizeof high);
    return BitsOf(low, high);
  }

  // Byte offset of the range's low end in the grid file. The high end follows 8 bytes later, at
  // 68.
  static constexpr std::size_t kSurfer7ZMin = 60;
  TTempDir dir_;
  // Left at its defaults, so it asks for no stop and the passes run to their end.
  TPreviewControl control_;
};

TEST_F(ImagePreviewTest, DrawsTheKeptCellsTopRowFirstAndRangesAsTheConversion) {
  // Each case lists the image, then contraction, blank and room, then the drawn columns, rows,
  // step and cells. A contraction by 2 keeps image cells 1, 3, 5 both ways: from a base of -20,
  // cell (1, 1) gives -20 + 11 = -9. For the 7 x 5 image that leaves 3 x 2 kept cells, and step 2
  // draws the first and third of the top row, 0.5 + 11 and 0.5 + 15.
  const std::vector<TPreviewCase> cases = {
      {"byte, every cell, -b blanks one",
       {ilDocImg, "byte", TStorage::Binary, 4, 3},
       {1, 12, {10, 10}},
       {4, 3, 1, {0, 1, 2, 3, 10, 11, kBlank, 13, 20, 21, 22, 23}}},
      {"integer, contracted by 2",
       {ilRdcRst, "integer", TStorage::Binary, 5, 4, -20},
       {2, std::nullopt, {10, 10}},
       {2, 2, 1, {-9, -7, 11, 13}}},
      {"integer high byte first, room of 2 x 2",
       {ilRdcRst, "integer", TStorage::BigEndian, 6, 4, 300},
       {1, std::nullopt, {2, 2}},
       {2, 2, 3, {300, 303, 330, 333}}},
      {"real, contracted, a room narrower than the kept cells",
       {ilDocImg, "real", TStorage::Binary, 7, 5, 0.5},
       {2, std::nullopt, {2, 1}},
       {2, 1, 2, {11.5F, 15.5F}}},
      {"real, so wide that the drawn cells are read one by one",
       {ilDocImg, "real", TStorage::Binary, 32768, 2, 0.5},
       {1, std::nullopt, {2, 2}},
       {2, 1, 16384, {0.5F, 16384.5F}}},
      {"real high byte first, the header's flag blanks",
       {ilRdcRst, "real", TStorage::BigEndian, 3, 2, -0.25, {}, "10.75"},
       {1, std::nullopt, {8, 8}},
       {3, 2, 1, {-0.25F, 0.75F, 1.75F, 9.75F, kBlank, 11.75F}}},
      {"ASCII, room of 3 x 2",
       {ilDocImg, "real", TStorage::Ascii, 6, 4, 0.5},
       {1, 22.5, {3, 2}},
       {3, 2, 2, {0.5F, 2.5F, 4.5F, 20.5F, kBlank, 24.5F}}},
      {"ASCII ending early: the rest is 0, in the range too",
       {ilRdcRst, "real", TStorage::Ascii, 3, 3, 0, {"7", "2", "5", "1.5", "9"}},
       {1, std::nullopt, {3, 3}},
       {3, 3, 1, {7, 2, 5, 1.5F, 9, 0, 0, 0, 0}}},
      {"ASCII, -0 above 0: the grid's range meets the bottom one first",
       {ilRdcRst, "real", TStorage::Ascii, 3, 3, 0, {"5", "-0", "7", "3", "8", "9", "0", "4", "6"}},
       {1, 9, {3, 3}},
       {3, 3, 1, {5, 0, 7, 3, 8, kBlank, 0, 4, 6}}},
      {"packed bytes in runs across rows, room of 4 x 2",
       {ilRdcRst, "byte", TStorage::Packed, 8, 3, 0, {"1", "1", "1", "1", "2", "2", "2", "2",
                                                      "2", "2", "3", "3", "3", "3", "3", "3",
                                                      "3", "4", "4", "4", "4", "4", "4", "5"}},
       {1, std::nullopt, {4, 2}},
       {4, 2, 2, {1, 1, 2, 2, 3, 4, 4, 4}}},
      {"packed integers high byte first, contracted, the flag blanks",
       {ilRdcRst, "integer", TStorage::PackedBigEndian, 4, 4, -500, {}, "-469"},
       {2, std::nullopt, {4, 4}},
       {2, 2, 1, {-489, -487, kBlank, -467}}},
  };

  for (const TPreviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TConversionJob job = Job(c.image, c.choice.contract, c.choice.blank);
    const std::optional<TImagePreview> preview = SampleImagePreview(job, c.choice.room, control_);
    // The preview is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Columns, c.drawn.columns);
    EXPECT_EQ(preview->Rows, c.drawn.rows);
    EXPECT_EQ(preview->Step, c.drawn.step);
    // Float comparison takes 0 and -0 as equal, so the sign of a zero shows up in the range check
    // below and not here.
    EXPECT_EQ(preview->Cells, c.drawn.cells);
    // Takes no room: the range covers the kept cells that are not drawn as well. In the 6 x 4
    // image from 300, the drawn cells end at 333 but the range at 335.
    const std::optional<TValueRange> range = KeptCellsRange(job, control_);
    ASSERT_TRUE(range);
    // Compared as bits because the sign of a zero end depends on which zero is met first. The grid
    // runs from the bottom row up, so in the -0 case the plain 0 of the last row comes before the
    // -0 of the first.
    EXPECT_EQ(BitsOf(range->low, range->high), ConvertedRange(job));
  }
}

TEST_F(ImagePreviewTest, ANaNBlankBlanksTheCellsThatAreNoNumber) {
  // A NaN equals nothing, itself included, so comparing cells with this blank by equality would
  // find none of them.
  TConversionJob job = Job({ilRdcRst, "real", TStorage::Binary, 2, 1}, 1, kNaN);
  // Replaces the cells after the header is made. The length is given because the text starts with
  // a zero byte, where a plain literal would end.
  WriteFile(dir_ / "image.rst", std::string("\x00\x00\xc0\x7f\x00\x00\x80\x3f", 8));
  const std::optional<TImagePreview> preview = SampleImagePreview(job, {4, 4}, control_);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Cells, (std::vector<float>{kBlank, 1}));
}

TEST_F(ImagePreviewTest, AStopReturnsNothing) {
  // Each large enough that its pass asks more than once whether to go on.
  const std::vector<TImage> images = {
      {ilDocImg, "real", TStorage::Binary, 4, 3},
      {ilRdcRst, "byte", TStorage::Packed, 1 << 17, 2},
      {ilDocImg, "real", TStorage::Ascii, 1 << 10, 1 << 8},
  };
  for (const TImage& image : images) {
    SCOPED_TRACE(FileType(image.storage));
    const TConversionJob job = Job(image, 1, std::nullopt);
    std::stop_source before;
    before.request_stop();
    EXPECT_FALSE(SampleImagePreview(job, {64, 64}, {before.get_token(), {}}));
    EXPECT_FALSE(KeptCellsRange(job, {before.get_token(), {}}));

    std::stop_source during;
    // The stop comes from inside the pass, so the pass has to look at the token again after it
    // reports progress.
    const auto stopAtFirstProgress = [&](double) { during.request_stop(); };
    EXPECT_FALSE(SampleImagePreview(job, {64, 64}, {during.get_token(), stopAtFirstProgress}));
  }
}

// Its bytes as a reader opening it now finds them, or "" when no writer
// comes within seconds.
std::string ReadFifo(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe for reading waits until a writer opens it, and the deadline
  // below would never be reached.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  std::string bytes;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  pollfd waiting{fd, POLLIN, 0};
  while (std::chrono::steady_clock::now() < giveUp && ::poll(&waiting, 1, 100) >= 0) {
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    // A read of 0 means that no writer has the pipe open. Before the first byte that writer may
    // still come, so the loop goes on; after it, the text is complete.
    if (got == 0 && !bytes.empty()) break;
  }
  ::close(fd);
  return bytes;
}

TEST_F(ImagePreviewTest, AHeaderOrImageThatIsAPipeIsRefusedUnopened) {
  const TImage image{ilDocImg, "byte", TStorage::Binary, 3, 2};
  for (const char* extension : {".doc", ".img"}) {
    SCOPED_TRACE(extension);
    // Skipping the dot gives the bases pipe-doc and pipe-img, so the two rounds share no files.
    const TConversionJob job = Job(image, 1, std::nullopt, std::string("pipe-") + (extension + 1));
    const std::string pipe = job.InputBase + extension;
    ::unlink(pipe.c_str());
    // The job was read from ordinary files first; one of them is then swapped for the pipe under
    // the same name.
    const TFifoWriter writer(pipe, "the pipe's bytes");
    const TRaised refusal{"No preview of " + pipe + ": it is a named pipe", ""};
    EXPECT_EQ(Raised([&] { SampleImagePreview(job, {8, 8}, control_); }), refusal);
    EXPECT_EQ(Raised([&] { KeptCellsRange(job, control_); }), refusal);
    // Raised compares texts alone, so the exception's type is checked apart.
    EXPECT_THROW(SampleImagePreview(job, {8, 8}, control_), ENoPreview);
    // The whole text is still there to read, which shows that none of the calls above took bytes
    // from the pipe.
    EXPECT_EQ(ReadFifo(pipe), "the pipe's bytes");
  }
}

TEST_F(ImagePreviewTest, AnImageThatCannotBeReadRaisesAsItsConversion) {
  struct TBroken {
    std::string name;
    TImage image;
    std::string bytes;  // written over the image
  };
  // The first image has 5 bytes for 6 cells and the second 7 of the 8 that two reals take. The
  // packed one has a full pair and then a count without its value.
  const std::vector<TBroken> cases = {
      {"byte image a cell short",
       {ilDocImg, "byte", TStorage::Binary, 3, 2},
       "\x01\x02\x03\x04\x05"},
      {"real image a byte short", {ilRdcRst, "real", TStorage::BigEndian, 1, 2}, "1234567"},
      {"packed stream ending early", {ilRdcRst, "byte", TStorage::Packed, 3, 2}, "\x02\x07\x01"},
      {"ASCII word", {ilDocImg, "real", TStorage::Ascii, 2, 1}, "1 one"},
  };
  for (const TBroken& c : cases) {
    SCOPED_TRACE(c.name);
    TConversionJob job = Job(c.image, 1, std::nullopt);
    // Written after Job has read the header, which therefore still promises the full image.
    WriteFile(job.InputBase + ImageExtension(c.image.layout), c.bytes);
    job.OutputPath = dir_ / "broken.grd";
    const TRaised conversion = Raised([&] { ConvertGrid(job); });
    // Without this, a conversion and a preview that both raised nothing would compare equal and
    // pass.
    EXPECT_NE(conversion.message, "nothing raised");
    EXPECT_EQ(Raised([&] { SampleImagePreview(job, {8, 8}, control_); }), conversion);
    EXPECT_EQ(Raised([&] { KeptCellsRange(job, control_); }), conversion);
  }
}

TEST_F(ImagePreviewTest, AMissingImageRaisesAsItsConversionWithoutABox) {
  TConversionJob job = Job({ilDocImg, "integer", TStorage::Binary, 3, 2}, 1, std::nullopt);
  ::unlink((job.InputBase + ".img").c_str());
  job.OutputPath = dir_ / "missing.grd";
  TBoxRecorder boxes;
  const TRaised conversion = Raised([&] { ConvertGrid(job); });
  // Counted after the conversion, which may show boxes of its own; the preview must add none to
  // them.
  const std::size_t conversionBoxes = boxes.Boxes().size();
  EXPECT_EQ(Raised([&] { SampleImagePreview(job, {8, 8}, control_); }), conversion);
  EXPECT_EQ(boxes.Boxes().size(), conversionBoxes);
}

}  // namespace
}  // namespace corvamap
