/*
 * Turns the kept cells of any source into the grid's body, or into their value range, by walking
 * them as one sequence in output order that TBodyLayout cuts into blocks. WriteGridBody picks a
 * cell writer from the form, lets workers format whole blocks into buffers, each with its own
 * reader, and hands the finished blocks to the grid writer in order. KeptCellRange walks the same
 * layout on the calling thread with a single reader and may be stopped between blocks. Both reach
 * the cells through VisitBlock, so the order and the choice of cells are decided in one place.
 */
#include "engine/front/grid_body.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/cancel.h"
#include "engine/base/progress.h"
#include "engine/writing/ordered_blocks.h"

namespace corvamap {

namespace {

// 2 MiB, the output room of one block. Divided by the room of one cell it gives the cells of a
// block: 131072 of them at 16 bytes each.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

// The body as a sequence of kept cells in output order, cut into blocks.
struct TBodyLayout {
  // The divisions drop the remainder: 10 columns contracted by 3 keep 3. The contraction must be
  // at least 1, and lineRoom between 1 and kBlockBytes, or cellsPerBlock comes out as 0 and
  // Blocks() divides by zero.
  explicit TBodyLayout(const TGridShape& gridShape, std::size_t lineRoom)
      : shape(gridShape),
        keptColumns(gridShape.columns / gridShape.contract),
        keptRows(gridShape.rows / gridShape.contract),
        cellsPerBlock(static_cast<std::int64_t>(kBlockBytes / lineRoom)) {}

  std::int64_t Cells() const { return keptColumns * keptRows; }
  // Rounded up, so that a short last block counts: 10 cells at 4 per block are 3 blocks. No cells
  // give no blocks.
  std::int64_t Blocks() const { return (Cells() + cellsPerBlock - 1) / cellsPerBlock; }
  // The image row (from 1) of an output row (from 0): bottom kept row first.
  std::int64_t ImageRow(std::int64_t outputRow) const {
    // With 10 rows contracted by 3, output rows 0, 1 and 2 are image rows 9, 6 and 3; row 10 is
    // left out.
    return (keptRows - outputRow) * shape.contract;
  }

  // Calls visit(imageRow, firstKept, endKept) for each row piece of a block;
  // kept columns count from 0, and kept column k is image column (k+1)*contract.
  template <typename Visit>
  void ForEachRowPiece(std::int64_t block, Visit visit) const {
    // A block may begin and end inside a row. With 5 kept columns, 3 kept rows and 7 cells per
    // block, block 1 is cells 7 to 13: columns 2 to 4 of output row 1, then columns 0 to 3 of
    // output row 2.
    const std::int64_t first = block * cellsPerBlock;
    const std::int64_t end = std::min(Cells(), first + cellsPerBlock);
    // Without kept columns end is 0 and the loop is not entered, so the division by keptColumns
    // below never meets a zero.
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
  // The writer returns the position after what it wrote, which is where the next cell starts;
  // cells may therefore take different lengths.
  for (std::int64_t k = 0; k < count; ++k) out = write(out, cells[k * stride]);
  return out;
}

// Calls visit(cells, count, stride) for the kept cells of a block, in order.
template <typename Reader, typename Visit>
void VisitBlock(const TBodyLayout& layout, std::int64_t block, Reader& reader, Visit visit) {
  layout.ForEachRowPiece(block, [&](std::int64_t row, std::int64_t first, std::int64_t end) {
    reader.VisitPiece(row, first, end, visit);
  });
}

// Reports progress from `start` to 1 as the blocks are written.
void WriteBlocks(const TBodyLayout& layout, std::size_t lineRoom, int workers,
                 const TFormatBlock& format, TGridWriter& grid, double start) {
  const std::int64_t blocks = layout.Blocks();
  std::int64_t written = 0;
  // A grid smaller than one block gets buffers of its own size instead of the full 2 MiB.
  const std::int64_t cellsPerBuffer = std::min(layout.cellsPerBlock, layout.Cells());
  FormatBlocksInOrder(blocks, static_cast<std::size_t>(cellsPerBuffer) * lineRoom, workers, format,
                      [&](const char* data, std::size_t length) {
                        CheckCancel();
                        grid.Write(data, length);
                        // Counted after the write: from a start of 0.5 with 4 blocks, the first
                        // one reports 0.625 and the last one 1.
                        ReportProgress(start + (1 - start) * static_cast<double>(++written) /
                                                   static_cast<double>(blocks));
                      });
}

// Room that makes a block of the range pass as large as a body block of
// the shortest lines.
constexpr std::size_t kRangeRoom = 1;

}  // namespace

template <KeptCellSource Source>
void WriteGridBody(const Source& cells, const TBodyForm& form, TGridWriter& grid,
                   double progressFrom) {
  using Cell = typename Source::TCell;
  // The lambda is compiled once for each writer type, so the room per cell is a constant of the
  // chosen writer. The layout and the buffers must use the same kRoom, or a full block could
  // outgrow its buffer.
  WithCellWriter<Cell>(form, [&](const auto& write) {
    using Write = std::decay_t<decltype(write)>;
    const TBodyLayout layout(cells.Shape(), Write::kRoom);
    const int workers = BlockWorkerCount();
    // One reader per worker, copied from the first: VisitPiece is called on a non-const reader,
    // which concurrent blocks must not share.
    std::vector<typename Source::TReader> readers(static_cast<std::size_t>(workers),
                                                  cells.Reader());
    WriteBlocks(
        layout, Write::kRoom, workers,
        [&](std::int64_t block, int worker, char* out) {
          VisitBlock(layout, block, readers[static_cast<std::size_t>(worker)],
                     [&](const Cell* kept, std::int64_t count, std::int64_t stride) {
                       out = WriteKept(out, kept, count, stride, write);
                     });
          return out;
        },
        grid, progressFrom);
  });
}

template <KeptCellSource Source>
std::optional<TValueRange> KeptCellRange(const Source& cells, std::optional<double> blank,
                                         const TProceed& proceed) {
  using Cell = typename Source::TCell;
  const TBodyLayout layout(cells.Shape(), kRangeRoom);
  typename Source::TReader reader = cells.Reader();
  TCellRange<Cell> range(blank);
  const std::int64_t blocks = layout.Blocks();
  for (std::int64_t block = 0; block < blocks; ++block) {
    // Told the share already done, from 0 before the first block and never quite 1. A stop drops
    // the range gathered so far, as it covers only part of the cells.
    if (!proceed(static_cast<double>(block) / static_cast<double>(blocks))) return std::nullopt;
    VisitBlock(layout, block, reader,
               [&](const Cell* kept, std::int64_t count, std::int64_t stride) {
                 range.Add(kept, count, stride);
               });
  }
  return range.Range();
}

template <KeptCellSource Source>
TValueRange KeptCellRange(const Source& cells, std::optional<double> blank) {
  // None is returned only on a stop, and this callback never stops, so the result can be
  // dereferenced unchecked.
  return *KeptCellRange(cells, blank, [](double) { return true; });
}

// The templates are defined in this file alone, so a new source needs its lines here as well as
// the extern ones in the header, or its callers will not link.
template void WriteGridBody(const TBinaryImageCells<std::uint8_t>&, const TBodyForm&, TGridWriter&,
                            double);
template void WriteGridBody(const TBinaryImageCells<std::int16_t>&, const TBodyForm&, TGridWriter&,
                            double);
template void WriteGridBody(const TBinaryImageCells<float>&, const TBodyForm&, TGridWriter&,
                            double);
template void WriteGridBody(const TMatrixCells<float>&, const TBodyForm&, TGridWriter&, double);
template void WriteGridBody(const TPackedImageCells<std::uint8_t>&, const TBodyForm&, TGridWriter&,
                            double);
template void WriteGridBody(const TPackedImageCells<std::int16_t>&, const TBodyForm&, TGridWriter&,
                            double);
template TValueRange KeptCellRange(const TBinaryImageCells<std::uint8_t>&, std::optional<double>);
template TValueRange KeptCellRange(const TBinaryImageCells<std::int16_t>&, std::optional<double>);
template TValueRange KeptCellRange(const TBinaryImageCells<float>&, std::optional<double>);
template TValueRange KeptCellRange(const TMatrixCells<float>&, std::optional<double>);
template TValueRange KeptCellRange(const TPackedImageCells<std::uint8_t>&, std::optional<double>);
template TValueRange KeptCellRange(const TPackedImageCells<std::int16_t>&, std::optional<double>);
// The form that asks proceed has no line for TMatrixCells; for that source it is instantiated here
// through the shorter form.
template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<std::uint8_t>&,
                                                  std::optional<double>, const TProceed&);
template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<std::int16_t>&,
                                                  std::optional<double>, const TProceed&);
template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<float>&,
                                                  std::optional<double>, const TProceed&);
template std::optional<TValueRange> KeptCellRange(const TPackedImageCells<std::uint8_t>&,
                                                  std::optional<double>, const TProceed&);
template std::optional<TValueRange> KeptCellRange(const TPackedImageCells<std::int16_t>&,
                                                  std::optional<double>, const TProceed&);

}  // namespace corvamap
