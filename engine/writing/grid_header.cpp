/*
 * Checks that a grid's size fits its format and writes the header that goes before the values. A
 * binary header is listed as typed fields, packed into bytes without padding and written in one
 * call, while the ASCII header goes line by line into room reserved from the writer. CheckGridFits
 * has to pass before a binary header is built, because the header code narrows the counts and
 * divides by the nodes less one without testing them again.
 */
#include "engine/writing/grid_header.h"

#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/base/errors.h"
#include "engine/writing/number_forms.h"

namespace corvamap {

namespace {

static_assert(std::endian::native == std::endian::little, "fields are copied as they are");

// The largest int16, the type of both size fields in this header.
constexpr std::int64_t kSurfer6MostNodes = 32767;
// The data section's length is stored in bytes as an int32, which limits the whole grid rather
// than each side.
constexpr std::int64_t kSurfer7MostDataBytes = std::numeric_limits<std::int32_t>::max();

// The magic and section tags read as little-endian int32: "DSBB"; "DSRB",
// "GRID", "DATA".
constexpr std::int32_t kTagSurfer6 = 0x42425344;
constexpr std::int32_t kTagHeader = 0x42525344;
constexpr std::int32_t kTagGrid = 0x44495247;
constexpr std::int32_t kTagData = 0x41544144;
constexpr std::int32_t kSurfer7Version = 1;  // values at or above the blanking value are blank
// Two int32 sizes and eight doubles, 8 + 64 bytes; it must change with the fields listed after the
// grid tag.
constexpr std::int32_t kGridSectionBytes = 72;

// One header field: its type and its value (every integer field is exact
// in a double).
struct TField {
  enum TType : std::uint8_t { i16, i32, f64 } type;
  double value;
};
TField Int16(std::int64_t value) {
  return {TField::i16, static_cast<double>(value)};
}
TField Int32(std::int64_t value) {
  return {TField::i32, static_cast<double>(value)};
}
TField Float64(double value) {
  return {TField::f64, value};
}

// Copies bytes instead of storing through a typed pointer, as a field may be unaligned: the first
// double of the Surfer 7 header starts at byte 28.
template <typename T>
void Append(std::vector<char>& bytes, T value) {
  const auto at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::vector<char> Bytes(std::initializer_list<TField> fields) {
  std::vector<char> bytes;
  for (const TField& field : fields) {
    switch (field.type) {
      case TField::i16:
        // The value must already fit the field, since converting an out-of-range double to an
        // integer is undefined.
        Append(bytes, static_cast<std::int16_t>(field.value));
        break;
      case TField::i32:
        Append(bytes, static_cast<std::int32_t>(field.value));
        break;
      case TField::f64:
        Append(bytes, field.value);
        break;
    }
  }
  return bytes;
}

// The nodes bound one interval fewer than their count: 0 to 10 over 11 nodes gives 1. A single
// node would divide by zero.
double Spacing(double low, double high, std::int64_t nodes) {
  return (high - low) / static_cast<double>(nodes - 1);
}

// Comes to 56 bytes, with columns before rows and both ends of each axis.
std::vector<char> Surfer6Header(const TGridHeader& h) {
  return Bytes({
      Int32(kTagSurfer6), Int16(h.columns), Int16(h.rows),  // magic, sizes
      Float64(h.xLow), Float64(h.xHigh),                    // first and last node
      Float64(h.yLow), Float64(h.yHigh),                    //
      Float64(h.zLow), Float64(h.zHigh),                    // value range
  });
}

// Comes to 100 bytes. Unlike the Surfer 6 header, rows come before columns, and each axis is given
// by its low end and spacing. The int32 after each tag is the length of what follows in that
// section, so 4 covers just the version.
std::vector<char> Surfer7Header(const TGridHeader& h) {
  // Multiplied in 64 bits; 100 columns by 50 rows give 40000 bytes.
  const std::int64_t dataBytes = h.columns * h.rows * std::int64_t{sizeof(double)};
  return Bytes({
      Int32(kTagHeader), Int32(4), Int32(kSurfer7Version),                         // header
      Int32(kTagGrid), Int32(kGridSectionBytes), Int32(h.rows), Int32(h.columns),  // grid
      Float64(h.xLow), Float64(h.yLow),                                            // lower left
      Float64(Spacing(h.xLow, h.xHigh, h.columns)),                                //
      Float64(Spacing(h.yLow, h.yHigh, h.rows)),                                   //
      Float64(h.zLow), Float64(h.zHigh),                                           // value range
      Float64(0), Float64(kBlankValue),   // rotation, blanking value
      Int32(kTagData), Int32(dataBytes),  // data
  });
}

// The text and its line end must fit in the room of one Reserve; Advance then tells the writer
// where the line stopped.
void WriteLine(TGridWriter& grid, const char* text) {
  char* out = grid.Reserve();
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  grid.Advance(EndLine(out + length));
}

void WriteRangeLine(TGridWriter& grid, double low, double high) {
  char* out = WriteFloatForm(grid.Reserve(), low);
  *out++ = ' ';
  grid.Advance(EndLine(WriteFloatForm(out, high)));
}

void WriteAsciiHeader(const TGridHeader& header, TGridWriter& grid) {
  WriteLine(grid, "DSAA");
  char* out = WriteCountForm(grid.Reserve(), static_cast<std::int32_t>(header.columns));
  grid.Advance(EndLine(WriteCountForm(out, static_cast<std::int32_t>(header.rows))));
  WriteRangeLine(grid, header.xLow, header.xHigh);
  WriteRangeLine(grid, header.yLow, header.yHigh);
  WriteRangeLine(grid, header.zLow, header.zHigh);
}

}  // namespace

// Throws EConvertError for a size the binary format cannot carry; an ASCII grid passes with any
// size.
void CheckGridFits(TGridFormat format, std::int64_t columns, std::int64_t rows) {
  if (format == gfAscii) return;
  const std::string size = std::to_string(columns) + " x " + std::to_string(rows);
  const std::string name = std::string("A ") + NameOf(format).name + " grid";
  // Readers place the nodes by the spacing between the first and the last.
  if (columns < 2 || rows < 2) {
    throw EConvertError(name + " needs at least 2 columns and rows, not " + size);
  }
  if (format == gfSurfer6 && (columns > kSurfer6MostNodes || rows > kSurfer6MostNodes)) {
    throw EConvertError(name + " holds at most " + std::to_string(kSurfer6MostNodes) +
                        " columns and rows, not " + size);
  }
  // 2147483647 / 8 rounds down to 268435455 values, so 16384 x 16384 is one value too many.
  constexpr std::int64_t kSurfer7MostValues = kSurfer7MostDataBytes / std::int64_t{sizeof(double)};
  if (format == gfSurfer7 && columns * rows > kSurfer7MostValues) {
    throw EConvertError(name + " holds at most " + std::to_string(kSurfer7MostValues) +
                        " values, not " + size);
  }
}

// Every format other than gfSurfer6 gets the Surfer 7 layout, so gfAscii must not be passed here.
std::vector<char> BinaryGridHeader(TGridFormat format, const TGridHeader& header) {
  return format == gfSurfer6 ? Surfer6Header(header) : Surfer7Header(header);
}

void WriteGridHeader(TGridFormat format, const TGridHeader& header, TGridWriter& grid) {
  if (format == gfAscii) return WriteAsciiHeader(header, grid);
  const std::vector<char> bytes = BinaryGridHeader(format, header);
  grid.Write(bytes.data(), bytes.size());
}

}  // namespace corvamap
