// libFuzzer target: any bytes as a packed image. Its first three bytes give
// the form (bit 0: 16-bit pairs, bit 1: high byte first), the contraction
// and the size; the rest is the stream. The index must raise exactly when
// the obviously correct twin, which expands the whole stream, finds it bad,
// and the kept cells, asked for bottom row first as the grid body does,
// must be the twin's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/reading/binary_image.h"
#include "engine/reading/packed_image.h"
#include "engine/reading/packed_image_cells.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;

const corvamap::fuzzing::TFuzzFolder folder("packed_image");

// Every cell of the stream, or none when it is bad.
std::vector<std::int32_t> Expanded(const std::uint8_t* data, std::size_t size, std::int64_t cells,
                                   const corvamap::TPackedForm& form) {
  const auto pairBytes = static_cast<std::size_t>(form.PairBytes());
  const auto word = [&](const std::uint8_t* at) -> std::uint16_t {
    if (!form.wide) return at[0];
    return static_cast<std::uint16_t>(form.bigEndian ? at[0] << 8 | at[1] : at[1] << 8 | at[0]);
  };
  std::vector<std::int32_t> expanded;
  for (std::size_t at = 0; std::ssize(expanded) < cells; at += pairBytes) {
    if (at + pairBytes > size) return {};
    const std::int64_t count = word(data + at);
    const std::uint16_t raw = word(data + at + pairBytes / 2);
    const std::int32_t value = form.wide ? static_cast<std::int16_t>(raw) : raw;
    if (count == 0 || count > cells - std::ssize(expanded)) return {};
    expanded.insert(expanded.end(), static_cast<std::size_t>(count), value);
  }
  return expanded;
}

template <typename Cell>
void CheckKeptCells(const corvamap::TGridShape& shape, const corvamap::TBinaryImage& image,
                    const corvamap::TPackedIndex& index, const corvamap::TPackedForm& form,
                    const std::vector<std::int32_t>& expanded) {
  const corvamap::TPackedImageCells<Cell> source(shape, image, index, form.bigEndian);
  auto reader = source.Reader();
  const std::int64_t keptColumns = shape.columns / shape.contract;
  for (std::int64_t row = shape.rows / shape.contract * shape.contract; row > 0;
       row -= shape.contract) {
    // Two pieces a row, as a block boundary may cut it.
    const std::int64_t bounds[] = {0, keptColumns / 2, keptColumns};
    for (std::size_t piece = 0; piece < 2; ++piece) {
      const std::int64_t first = bounds[piece], end = bounds[piece + 1];
      if (first == end) continue;
      reader.VisitPiece(row, first, end,
                        [&](const Cell* cells, std::int64_t count, std::int64_t stride) {
                          for (std::int64_t k = 0; k < count; ++k) {
                            const std::int64_t cell =
                                (row - 1) * shape.columns + (first + k + 1) * shape.contract - 1;
                            if (cells[k * stride] != expanded[static_cast<std::size_t>(cell)]) {
                              Fail("a kept cell differs from the expanded stream");
                            }
                          }
                        });
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const corvamap::TPackedForm form{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const corvamap::TGridShape shape{1 + data[1] % 64, std::int64_t{1} + data[2],
                                   1 + (data[0] >> 2) % 3};
  folder.Write("image.rst", data + 3, size - 3);
  const std::vector<std::int32_t> expanded = Expanded(data + 3, size - 3, shape.Cells(), form);

  corvamap::TBinaryImage image;
  image.OpenToRead(folder.Path("image.rst"));
  if (!image.IsOpen()) Fail("cannot open the image");
  corvamap::TPackedIndex index;
  try {
    index = corvamap::IndexPackedImage(image, folder.Path("image.rst"), shape.Cells(), form);
  } catch (const corvamap::EConvertError&) {
    if (!expanded.empty()) Fail("a good stream refused");
    return 0;
  }
  if (expanded.empty()) Fail("a bad stream indexed");
  if (form.wide) {
    CheckKeptCells<std::int16_t>(shape, image, index, form, expanded);
  } else {
    CheckKeptCells<std::uint8_t>(shape, image, index, form, expanded);
  }
  return 0;
}
