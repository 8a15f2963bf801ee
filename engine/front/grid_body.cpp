#include "engine/front/grid_body.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/cancel.h"
#include "engine/base/progress.h"
#include "engine/writing/ordered_blocks.h"

namespace corvamap {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
// Image cells read at once: bounds memory for wide images.
constexpr std::int64_t kChunkCells = std::int64_t{1} << 18;

// The body as a sequence of kept cells in output order, cut into blocks.
struct TBodyLayout {
  explicit TBodyLayout(const TGridShape& gridShape, std::size_t lineRoom)
      : shape(gridShape),
        keptColumns(gridShape.columns / gridShape.contract),
        keptRows(gridShape.rows / gridShape.contract),
        cellsPerBlock(static_cast<std::int64_t>(kBlockBytes / lineRoom)) {}

  std::int64_t Cells() const { return keptColumns * keptRows; }
  std::int64_t Blocks() const { return (Cells() + cellsPerBlock - 1) / cellsPerBlock; }
  // The image row (from 1) of an output row (from 0): bottom kept row first.
  std::int64_t ImageRow(std::int64_t outputRow) const {
    return (keptRows - outputRow) * shape.contract;
  }

  // Calls visit(imageRow, firstKept, endKept) for each row piece of a block;
  // kept columns count from 0, and kept column k is image column (k+1)*contract.
  template <typename Visit>
  void ForEachRowPiece(std::int64_t block, Visit visit) const {
    const std::int64_t first = block * cellsPerBlock;
    const std::int64_t end = std::min(Cells(), first + cellsPerBlock);
    for (std::int64_t i = first; i < end;) {
      const std::int64_t outputRow = i / keptColumns, column = i % keptColumns;
      const std::int64_t pieceEnd = std::min(keptColumns, column + (end - i));
      visit(ImageRow(outputRow), column, pieceEnd);
      i += pieceEnd - column;
    }
  }

  TGridShape shape;
  std::int64_t keptColumns;
  std::int64_t keptRows;
  std::int64_t cellsPerBlock;
};

// Writes `count` cells, `stride` apart. The writer is copied here, so the
// loop keeps it in registers whatever the output bytes may alias.
template <typename Cell, typename Write>
char* WriteKept(char* out, const Cell* cells, std::int64_t count, std::int64_t stride,
                const Write& writer) {
  const Write write = writer;
  for (std::int64_t k = 0; k < count; ++k) out = write(out, cells[k * stride]);
  return out;
}

// A worker's reads of a binary image. Without contraction the rows a block
// needs lie together in the file, so several are read at once; otherwise
// only the stretch of a row that holds kept cells, a chunk at a time.
template <typename Cell>
class TImageReader {
 public:
  TImageReader(const TBodyLayout& layout, const TBinaryImage& image)
      : layout_(layout), image_(image) {}

  // Calls visit(cells, count, stride) for the kept cells of a row piece, in
  // order.
  template <typename Visit>
  void VisitPiece(std::int64_t row, std::int64_t firstKept, std::int64_t endKept, Visit visit) {
    const std::int64_t columns = layout_.shape.columns;
    if (layout_.shape.contract == 1 && columns <= kChunkCells) {
      return visit(WindowRow(row) + firstKept, endKept - firstKept, std::int64_t{1});
    }
    const std::int64_t contract = layout_.shape.contract;
    const std::int64_t keptPerChunk = std::max<std::int64_t>(1, kChunkCells / contract);
    for (std::int64_t kept = firstKept; kept < endKept; kept += keptPerChunk) {
      const std::int64_t count = std::min(keptPerChunk, endKept - kept);
      const std::int64_t firstCell = (kept + 1) * contract - 1;  // from 0
      Read((row - 1) * columns + firstCell, (count - 1) * contract + 1);
      visit(cells_.data(), count, contract);
    }
  }

 private:
  // The row (from 1) out of a window of rows ending at it, read when needed.
  const Cell* WindowRow(std::int64_t row) {
    const std::int64_t columns = layout_.shape.columns;
    if (row < windowFirst_ || row >= windowFirst_ + windowRows_) {
      windowRows_ = std::min(row, std::max<std::int64_t>(1, kChunkCells / columns));
      windowFirst_ = row - windowRows_ + 1;
      Read((windowFirst_ - 1) * columns, windowRows_ * columns);
    }
    return cells_.data() + (row - windowFirst_) * columns;
  }

  void Read(std::int64_t firstCell, std::int64_t count) {
    cells_.resize(static_cast<std::size_t>(count));
    image_.ReadAt(firstCell * std::int64_t{sizeof(Cell)}, cells_.data(),
                  cells_.size() * sizeof(Cell));
  }

  const TBodyLayout& layout_;
  const TBinaryImage& image_;
  std::vector<Cell> cells_;
  std::int64_t windowFirst_ = 0;
  std::int64_t windowRows_ = 0;
};

// Calls visit(cells, count, stride) for the kept cells of a block of an
// image in memory, in order.
template <typename Visit>
void VisitMatrixBlock(const TBodyLayout& layout, const float* cells, std::int64_t block,
                      Visit visit) {
  const TGridShape& shape = layout.shape;
  layout.ForEachRowPiece(block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
    const float* rowCells = cells + (row - 1) * shape.columns;
    visit(rowCells + (first + 1) * shape.contract - 1, end - first, shape.contract);
  });
}

// Reports progress from `start` to 1 as the blocks are written.
void WriteBlocks(const TBodyLayout& layout, std::size_t lineRoom, int workers,
                 const TFormatBlock& format, TGridWriter& grid, double start) {
  const std::int64_t blocks = layout.Blocks();
  std::int64_t written = 0;
  const std::int64_t cellsPerBuffer = std::min(layout.cellsPerBlock, layout.Cells());
  FormatBlocksInOrder(blocks, static_cast<std::size_t>(cellsPerBuffer) * lineRoom, workers, format,
                      [&](const char* data, std::size_t length) {
                        CheckCancel();
                        grid.Write(data, length);
                        ReportProgress(start + (1 - start) * static_cast<double>(++written) /
                                                   static_cast<double>(blocks));
                      });
}

// Room that makes a block of the range pass as large as a body block of
// the shortest lines.
constexpr std::size_t kRangeRoom = 1;

}  // namespace

template <typename Cell>
void WriteBinaryBody(const TGridShape& shape, const TBodyForm& form, const TBinaryImage& image,
                     TGridWriter& grid) {
  WithCellWriter<Cell>(form, [&](const auto& write) {
    using Write = std::decay_t<decltype(write)>;
    const TBodyLayout layout(shape, Write::kRoom);
    const int workers = BlockWorkerCount();
    std::vector<TImageReader<Cell>> readers(static_cast<std::size_t>(workers),
                                            TImageReader<Cell>(layout, image));
    WriteBlocks(
        layout, Write::kRoom, workers,
        [&](std::int64_t block, int worker, char* out) {
          TImageReader<Cell>& reader = readers[static_cast<std::size_t>(worker)];
          layout.ForEachRowPiece(
              block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
                reader.VisitPiece(row, first, end,
                                  [&](const Cell* cells, std::int64_t count, std::int64_t stride) {
                                    out = WriteKept(out, cells, count, stride, write);
                                  });
              });
          return out;
        },
        grid, 0);
  });
}

void WriteMatrixBody(const TGridShape& shape, const TBodyForm& form, const float* cells,
                     TGridWriter& grid) {
  WithCellWriter<float>(form, [&](const auto& write) {
    using Write = std::decay_t<decltype(write)>;
    const TBodyLayout layout(shape, Write::kRoom);
    WriteBlocks(
        layout, Write::kRoom, BlockWorkerCount(),
        [&](std::int64_t block, int, char* out) {
          VisitMatrixBlock(layout, cells, block,
                           [&](const float* kept, std::int64_t count, std::int64_t stride) {
                             out = WriteKept(out, kept, count, stride, write);
                           });
          return out;
        },
        grid, kAsciiReadShare);
  });
}

template <typename Cell>
TValueRange KeptBinaryCellRange(const TGridShape& shape, std::optional<double> blank,
                                const TBinaryImage& image) {
  const TBodyLayout layout(shape, kRangeRoom);
  TImageReader<Cell> reader(layout, image);
  TCellRange<Cell> range(blank);
  for (std::int64_t block = 0; block < layout.Blocks(); ++block) {
    layout.ForEachRowPiece(block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
      reader.VisitPiece(row, first, end,
                        [&](const Cell* cells, std::int64_t count, std::int64_t stride) {
                          range.Add(cells, count, stride);
                        });
    });
  }
  return range.Range();
}

TValueRange KeptMatrixCellRange(const TGridShape& shape, std::optional<double> blank,
                                const float* cells) {
  const TBodyLayout layout(shape, kRangeRoom);
  TCellRange<float> range(blank);
  for (std::int64_t block = 0; block < layout.Blocks(); ++block) {
    VisitMatrixBlock(layout, cells, block,
                     [&](const float* kept, std::int64_t count, std::int64_t stride) {
                       range.Add(kept, count, stride);
                     });
  }
  return range.Range();
}

template void WriteBinaryBody<std::uint8_t>(const TGridShape&, const TBodyForm&,
                                            const TBinaryImage&, TGridWriter&);
template TValueRange KeptBinaryCellRange<std::uint8_t>(const TGridShape&, std::optional<double>,
                                                       const TBinaryImage&);
template void WriteBinaryBody<std::int16_t>(const TGridShape&, const TBodyForm&,
                                            const TBinaryImage&, TGridWriter&);
template TValueRange KeptBinaryCellRange<std::int16_t>(const TGridShape&, std::optional<double>,
                                                       const TBinaryImage&);
template void WriteBinaryBody<float>(const TGridShape&, const TBodyForm&, const TBinaryImage&,
                                     TGridWriter&);
template TValueRange KeptBinaryCellRange<float>(const TGridShape&, std::optional<double>,
                                                const TBinaryImage&);

}  // namespace corvamap
