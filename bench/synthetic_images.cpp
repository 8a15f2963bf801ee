/*
 * Writes the benchmarks' input images as pure functions of kind and size. WriteSyntheticImage
 * hands kinds with runs to WriteRunImage, which writes its own header; for the others it picks the
 * header and extension by the flag, then writes the cells row by row. Cell values all start from
 * Surface, and each call seeds its generator anew, so repeated calls give equal files.
 */
#include "synthetic_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

namespace corvamap::bench {

namespace {

// With column and row inside the image the result stays between 500 and 2600 (1500 ± 800, up to
// 300 more, up to 200 less). The scalings to byte and 16-bit cells below depend on that range.
double Surface(int column, int row, int columns, int rows) {
  const double x = double(column) / columns, y = double(row) / rows;
  return 1500 + 800 * std::sin(6 * x) * std::cos(4 * y) + 300 * x - 200 * y;
}

// The newer header lists the same fields by label, and the flag.
void WriteRdc(const std::string& base, const TImageKind& kind, int columns, int rows) {
  std::ofstream rdc(base + ".rdc", std::ios::binary);
  rdc << "file format : IDRISI Raster A.1\r\nfile title  : benchmark " << kind.name << "\r\n"
      << "data type   : " << kind.dataType
      << "\r\nfile type   : " << (kind.packed ? "packed binary" : "binary") << "\r\n"
      << "columns     : " << columns << "\r\nrows        : " << rows << "\r\n"
      << "min. X      : 0.0000000\r\nmax. X      : " << columns * 30 << ".0000000\r\n"
      << "min. Y      : 0.0000000\r\nmax. Y      : " << rows * 30 << ".0000000\r\n"
      << "min. value  : 0\r\nmax. value  : 3000\r\n";
  // The last line must end in a line break and the file be closed on return: bench_system_set
  // appends its reference system lines to this header.
  if (kind.flag != nullptr) {
    rdc << "flag value  : " << kind.flag << "\r\nflag def'n  : missing data\r\n";
  }
}

// Runs of a byte surface: mostly short, now and then up to 255 cells.
void WriteRunImage(const std::string& base, const TImageKind& kind, int columns, int rows) {
  WriteRdc(base, kind, columns, rows);
  std::mt19937 random(42);
  std::geometric_distribution<int> shortRun(0.12);
  std::uniform_int_distribution<int> longRun(1, 255);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<char> bytes;
  // 64 bits, as the product overflows an int from 46341 cells squared.
  const std::int64_t cells = std::int64_t{columns} * rows;
  for (std::int64_t cell = 0; cell < cells;) {
    // One run in ten is drawn evenly from 1 to 255. The rest are geometric, capped at 254 before
    // the 1 is added, so a count is never 0 and fits the single byte of a packed pair.
    const int wanted = percent(random) < 10 ? longRun(random) : 1 + std::min(shortRun(random), 254);
    // The last run is cut to the cells left, so the counts add up to exactly columns * rows.
    const auto count = static_cast<int>(std::min<std::int64_t>(wanted, cells - cell));
    // The whole run takes the value at its first cell, even when it goes on into the next row.
    // With 64 columns, cell 130 is column 2 of row 2.
    const auto value = static_cast<char>(static_cast<std::uint8_t>(
        Surface(static_cast<int>(cell % columns), static_cast<int>(cell / columns), columns, rows) /
        12));
    if (kind.packed) {
      // Five cells of value 125 become the two bytes 5, 125 here, and five bytes 125 when stored
      // plain.
      bytes.insert(bytes.end(), {static_cast<char>(count), value});
    } else {
      bytes.insert(bytes.end(), static_cast<std::size_t>(count), value);
    }
    cell += count;
  }
  std::ofstream(base + ".rst", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteDoc(const std::string& base, const TImageKind& kind, int columns, int rows) {
  std::ofstream doc(base + ".doc", std::ios::binary);
  doc << "file title  : benchmark " << kind.name << "\r\n"
      << "data type   : " << kind.dataType << "\r\n"
      << "file type   : " << (kind.ascii ? "ascii" : "binary") << "\r\n"
      << "columns     : " << columns << "\r\n"
      << "rows        : " << rows << "\r\n"
      << "ref. system : plane\r\nref. units  : m\r\nunit dist.  : 1.0000000\r\n"
      << "min. X      : 0.0000000\r\nmax. X      : " << columns * 30 << ".0000000\r\n"
      << "min. Y      : 0.0000000\r\nmax. Y      : " << rows * 30 << ".0000000\r\n"
      << "pos'n error : unknown\r\nresolution  : 30.0000000\r\n"
      << "min. value  : 0\r\nmax. value  : 3000\r\n";
}

}  // namespace

void WriteSyntheticImage(const std::string& base, const TImageKind& kind, int columns, int rows) {
  if (kind.runs) return WriteRunImage(base, kind, columns, rows);
  if (kind.flag != nullptr) {
    WriteRdc(base, kind, columns, rows);
  } else {
    WriteDoc(base, kind, columns, rows);
  }
  std::mt19937 random(42);
  std::normal_distribution<double> noise(0, 5);
  std::uniform_int_distribution<int> magnitude(-8, 8);
  std::uniform_int_distribution<int> lineLength(1, 40);
  std::ofstream img(base + (kind.flag != nullptr ? ".rst" : ".img"), std::ios::binary);
  std::vector<char> row;
  // Kept across rows, so line ends in an ASCII image don't mark row ends.
  int untilLineEnd = lineLength(random);
  for (int r = 0; r < rows; ++r) {
    row.clear();
    for (int c = 0; c < columns; ++c) {
      const double value = Surface(c, r, columns, rows) + noise(random);
      if (kind.ascii) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%.2f", value);
        row.insert(row.end(), text, text + length);
        if (--untilLineEnd == 0) {
          row.insert(row.end(), {'\r', '\n'});
          untilLineEnd = lineLength(random);
        } else {
          row.push_back(' ');
        }
        continue;
      }
      if (std::strcmp(kind.dataType, "byte") == 0) {
        row.push_back(static_cast<char>(static_cast<std::uint8_t>(value / 12)));
      } else if (std::strcmp(kind.dataType, "integer") == 0) {
        // Centres the surface on zero: 500 gives -10000 and 2600 gives 11000, leaving ample room
        // for the noise in 16 bits.
        const auto cell = static_cast<std::int16_t>(value * 10 - 15000);
        row.insert(row.end(), reinterpret_cast<const char*>(&cell),
                   reinterpret_cast<const char*>(&cell) + 2);
      } else {
        // The exponent is drawn even for a cell the flag then replaces, so the unflagged cells
        // equal those of the same-sized real image.
        auto cell = static_cast<float>(value * std::pow(10.0, magnitude(random)));
        // Integer division: 4096 columns flag the first 256, fewer than 16 flag none.
        if (kind.flag != nullptr && c < columns / 16) cell = std::strtof(kind.flag, nullptr);
        row.insert(row.end(), reinterpret_cast<const char*>(&cell),
                   reinterpret_cast<const char*>(&cell) + 4);
      }
    }
    img.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

}  // namespace corvamap::bench
