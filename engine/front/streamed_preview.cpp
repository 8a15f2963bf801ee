/*
 * Samples images that can only be read from front to back. Each reader walks the whole image while
 * a cursor waits at the next drawn cell, and copies a value whenever the cells just read reach the
 * cursor. Blanking comes last, over the finished preview.
 */
#include "engine/front/streamed_preview.h"

#include <algorithm>
#include <cstdint>

#include "engine/reading/ascii_cells.h"
#include "engine/reading/packed_image.h"

namespace corvamap {

namespace {

// Pairs decoded between questions to `proceed`.
constexpr std::int64_t kPairsBetweenChecks = std::int64_t{1} << 16;

double Fraction(std::int64_t done, std::int64_t whole) {
  return static_cast<double>(done) / static_cast<double>(whole);
}

}  // namespace

template <typename Cell>
std::optional<std::vector<float>> SamplePackedImage(const TBinaryImage& image,
                                                    const std::string& path,
                                                    const TPreviewGrid& grid, bool bigEndian,
                                                    std::optional<double> blank,
                                                    const TProceed& proceed) {
  std::vector<float> cells(static_cast<std::size_t>(grid.Cells()));
  TSampleCursor drawn(grid);
  TPackedRuns runs(image, path, grid.shape.Cells(), {sizeof(Cell) == 2, bigEndian});
  TPackedRun run{};
  std::int64_t offset = 0;
  // Counting from 1 puts the first question at pair 65536, so a smaller image is decoded without
  // asking.
  for (std::int64_t pairs = 1;; ++pairs) {
    // Taken before Next moves on: it is the image cell where the coming run starts.
    const std::int64_t first = runs.Cell();
    if (pairs % kPairsBetweenChecks == 0 && !proceed(Fraction(first, runs.Cells()))) {
      return std::nullopt;
    }
    // The loop goes on after the last drawn cell, so the rest of the image is still decoded and
    // checked.
    if (!runs.Next(run, offset)) break;
    const auto value = static_cast<float>(static_cast<Cell>(run.value));
    // One run may fill several drawn cells or none. A run of 10 from cell 20, with the cursor at
    // 21 and a stride of 4, fills 21, 25 and 29; 33 waits for a later run.
    for (; !drawn.Done() && drawn.Cell() < first + run.count; drawn.Advance()) {
      cells[drawn.Index()] = value;
    }
  }
  BlankOut<Cell>(cells, blank);
  return cells;
}

// The template's body is visible only here, so the two cell types a packed image can have are
// instantiated here.
template std::optional<std::vector<float>> SamplePackedImage<std::uint8_t>(
    const TBinaryImage&, const std::string&, const TPreviewGrid&, bool, std::optional<double>,
    const TProceed&);
template std::optional<std::vector<float>> SamplePackedImage<std::int16_t>(
    const TBinaryImage&, const std::string&, const TPreviewGrid&, bool, std::optional<double>,
    const TProceed&);

std::optional<std::vector<float>> SampleAsciiImage(TTextFile& image, const TPreviewGrid& grid,
                                                   std::optional<double> blank,
                                                   const TProceed& proceed) {
  std::vector<float> cells(static_cast<std::size_t>(grid.Cells()));
  TSampleCursor drawn(grid);
  TAsciiCellReader reader(image);
  std::vector<float> window(kAsciiWindowCells);
  const std::int64_t count = grid.shape.Cells();
  for (std::int64_t first = 0; first < count;) {
    if (!proceed(Fraction(first, count))) return std::nullopt;
    const std::int64_t read =
        reader.Read(window.data(), std::min(kAsciiWindowCells, count - first));
    // The text has ended early; the drawn cells not yet reached keep the 0 they were created with.
    if (read == 0) break;
    for (; !drawn.Done() && drawn.Cell() < first + read; drawn.Advance()) {
      cells[drawn.Index()] = window[static_cast<std::size_t>(drawn.Cell() - first)];
    }
    // Advances by the cells actually read, which may be fewer than the window holds.
    first += read;
  }
  // Runs after the loop so that the zeros standing for missing text are blanked too when the blank
  // value is 0.
  BlankOut<float>(cells, blank);
  return cells;
}

}  // namespace corvamap
