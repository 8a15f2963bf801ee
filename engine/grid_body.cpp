#include "engine/grid_body.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/progress.h"
#include "engine/writing/integer_lines.h"
#include "engine/writing/number_forms.h"
#include "engine/writing/ordered_blocks.h"
#include "engine/writing/single_float_form.h"

namespace corvamap {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
// Image cells read at once: bounds memory for wide images.
constexpr std::int64_t kChunkCells = std::int64_t{1} << 18;

// Room one cell's line may take in a block buffer: a slot of the integer
// line table, or a float form and the line end.
template <typename Cell>
constexpr std::size_t kCellLineRoom = TIntegerLines::kSlot;
template <>
constexpr std::size_t kCellLineRoom<float> = 32;
static_assert(kCellLineRoom<float> >= kFloatFormWidth + kLineEnd.size());

// Writes one cell's line; made once per block, used for every cell.
template <typename Cell>
struct TCellWriter {
  const TIntegerLines& lines =
      std::is_same_v<Cell, std::uint8_t> ? TIntegerLines::Bytes() : TIntegerLines::Integers();
  char* operator()(char* out, Cell value) const { return lines.Write(out, value); }
};
template <>
struct TCellWriter<float> {
  char* operator()(char* out, float value) const { return WriteSingleFloatLine(out, value); }
};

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

// Writes `count` cells, `stride` apart.
template <typename Cell>
char* WriteKept(char* out, const Cell* cells, std::int64_t count, std::int64_t stride) {
  const TCellWriter<Cell> write;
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

  char* FormatPiece(char* out, std::int64_t row, std::int64_t firstKept, std::int64_t endKept) {
    const std::int64_t columns = layout_.shape.columns;
    if (layout_.shape.contract == 1 && columns <= kChunkCells) {
      return WriteKept(out, WindowRow(row) + firstKept, endKept - firstKept, 1);
    }
    const std::int64_t contract = layout_.shape.contract;
    const std::int64_t keptPerChunk = std::max<std::int64_t>(1, kChunkCells / contract);
    for (std::int64_t kept = firstKept; kept < endKept; kept += keptPerChunk) {
      const std::int64_t count = std::min(keptPerChunk, endKept - kept);
      const std::int64_t firstCell = (kept + 1) * contract - 1;  // from 0
      Read((row - 1) * columns + firstCell, (count - 1) * contract + 1);
      out = WriteKept(out, cells_.data(), count, contract);
    }
    return out;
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

void WriteBlocks(const TBodyLayout& layout, std::size_t lineRoom, int workers,
                 const TFormatBlock& format, TGridWriter& grid) {
  const std::int64_t blocks = layout.Blocks();
  std::int64_t written = 0;
  const std::int64_t cellsPerBuffer = std::min(layout.cellsPerBlock, layout.Cells());
  FormatBlocksInOrder(
      blocks, static_cast<std::size_t>(cellsPerBuffer) * lineRoom, workers, format,
      [&](const char* data, std::size_t length) {
        grid.Write(data, length);
        ReportProgress(static_cast<double>(++written) / static_cast<double>(blocks));
      });
}

}  // namespace

template <typename Cell>
void WriteBinaryBody(const TGridShape& shape, const TBinaryImage& image, TGridWriter& grid) {
  const TBodyLayout layout(shape, kCellLineRoom<Cell>);
  const int workers = BlockWorkerCount();
  std::vector<TImageReader<Cell>> readers(static_cast<std::size_t>(workers),
                                          TImageReader<Cell>(layout, image));
  WriteBlocks(
      layout, kCellLineRoom<Cell>, workers,
      [&](std::int64_t block, int worker, char* out) {
        TImageReader<Cell>& reader = readers[static_cast<std::size_t>(worker)];
        layout.ForEachRowPiece(block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
          out = reader.FormatPiece(out, row, first, end);
        });
        return out;
      },
      grid);
}

void WriteMatrixBody(const TGridShape& shape, const float* cells, TGridWriter& grid) {
  const TBodyLayout layout(shape, kCellLineRoom<float>);
  WriteBlocks(
      layout, kCellLineRoom<float>, BlockWorkerCount(),
      [&](std::int64_t block, int, char* out) {
        layout.ForEachRowPiece(block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
          const float* rowCells = cells + (row - 1) * shape.columns;
          out = WriteKept(out, rowCells + (first + 1) * shape.contract - 1, end - first,
                          shape.contract);
        });
        return out;
      },
      grid);
}

template void WriteBinaryBody<std::uint8_t>(const TGridShape&, const TBinaryImage&, TGridWriter&);
template void WriteBinaryBody<std::int16_t>(const TGridShape&, const TBinaryImage&, TGridWriter&);
template void WriteBinaryBody<float>(const TGridShape&, const TBinaryImage&, TGridWriter&);

}  // namespace corvamap
