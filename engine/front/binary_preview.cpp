#include "engine/front/binary_preview.h"

#include <algorithm>
#include <cstdint>

#include "engine/reading/byte_order.h"

namespace corvamap {

namespace {

// The most bytes of a row read at once.
constexpr std::int64_t kSpanBytes = std::int64_t{1} << 20;
// Drawn cells at least this far apart are read one by one. Measured:
// reading the bytes between them beats a call per cell up to about 16 KiB
// apart with the pages cached and about 256 KiB with them on disk.
constexpr std::int64_t kCellByCellBytes = std::int64_t{64} << 10;

// Reads the drawn cells of one image row into floats.
template <typename Cell>
class TRowSampler {
 public:
  TRowSampler(const TBinaryImage& image, const TPreviewGrid& grid, bool bigEndian)
      : image_(image), grid_(grid), bigEndian_(bigEndian) {
    drawn_.resize(static_cast<std::size_t>(grid.columns));
  }

  void Read(std::int64_t row, float* out) {
    const std::int64_t first = grid_.ImageCell(0, row);
    if (grid_.Stride() * std::int64_t{sizeof(Cell)} >= kCellByCellBytes) {
      ReadEach(first);
    } else {
      ReadSpans(first);
    }
    if (bigEndian_) ReverseByteOrder(drawn_.data(), drawn_.size());
    std::copy(drawn_.begin(), drawn_.end(), out);
  }

 private:
  void ReadEach(std::int64_t first) {
    for (std::int64_t i = 0; i < grid_.columns; ++i) {
      image_.ReadAt((first + i * grid_.Stride()) * std::int64_t{sizeof(Cell)},
                    &drawn_[static_cast<std::size_t>(i)], sizeof(Cell));
    }
  }

  // The stretch from one drawn cell to another, a bounded piece at a time.
  void ReadSpans(std::int64_t first) {
    const std::int64_t stride = grid_.Stride();
    const std::int64_t spanCells = kSpanBytes / std::int64_t{sizeof(Cell)};
    const std::int64_t perSpan = std::max<std::int64_t>(1, (spanCells - 1) / stride + 1);
    for (std::int64_t i = 0; i < grid_.columns; i += perSpan) {
      const std::int64_t count = std::min(perSpan, grid_.columns - i);
      span_.resize(static_cast<std::size_t>((count - 1) * stride + 1));
      image_.ReadAt((first + i * stride) * std::int64_t{sizeof(Cell)}, span_.data(),
                    span_.size() * sizeof(Cell));
      for (std::int64_t k = 0; k < count; ++k) {
        drawn_[static_cast<std::size_t>(i + k)] = span_[static_cast<std::size_t>(k * stride)];
      }
    }
  }

  const TBinaryImage& image_;
  const TPreviewGrid& grid_;
  bool bigEndian_;
  std::vector<Cell> drawn_;
  std::vector<Cell> span_;
};

}  // namespace

template <typename Cell>
std::optional<std::vector<float>> SampleBinaryImage(const TBinaryImage& image,
                                                    const TPreviewGrid& grid, bool bigEndian,
                                                    std::optional<double> blank,
                                                    const TProceed& proceed) {
  std::vector<float> cells(static_cast<std::size_t>(grid.Cells()));
  TRowSampler<Cell> sampler(image, grid, bigEndian);
  for (std::int64_t row = 0; row < grid.rows; ++row) {
    if (!proceed(static_cast<double>(row) / static_cast<double>(grid.rows))) return std::nullopt;
    sampler.Read(row, cells.data() + row * grid.columns);
  }
  BlankOut<Cell>(cells, blank);
  return cells;
}

template std::optional<std::vector<float>> SampleBinaryImage<std::uint8_t>(
    const TBinaryImage&, const TPreviewGrid&, bool, std::optional<double>, const TProceed&);
template std::optional<std::vector<float>> SampleBinaryImage<std::int16_t>(
    const TBinaryImage&, const TPreviewGrid&, bool, std::optional<double>, const TProceed&);
template std::optional<std::vector<float>> SampleBinaryImage<float>(const TBinaryImage&,
                                                                    const TPreviewGrid&, bool,
                                                                    std::optional<double>,
                                                                    const TProceed&);

}  // namespace corvamap
