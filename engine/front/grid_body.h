#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/proceed.h"
#include "engine/reading/binary_image_cells.h"
#include "engine/reading/kept_cells.h"
#include "engine/reading/matrix_cells.h"
#include "engine/reading/packed_image_cells.h"
#include "engine/writing/cell_range.h"
#include "engine/writing/cell_writers.h"
#include "engine/writing/grid_writer.h"

namespace corvamap {

// Writes the grid body: the kept cells, the bottom kept row first, each row
// from left to right; in the ASCII grid one per line, in the binary grids as
// float32 (Surfer 6) or float64 (Surfer 7). Reports progress from
// `progressFrom` to 1.
template <KeptCellSource Source>
void WriteGridBody(const Source& cells, const TBodyForm& form, TGridWriter& grid,
                   double progressFrom);

// The range of the kept cells, the blank ones and NaN left out; the
// blanking value for both ends when none is left.
template <KeptCellSource Source>
TValueRange KeptCellRange(const Source& cells, std::optional<double> blank);
// The same, asking `proceed` between blocks; none when it said stop.
template <KeptCellSource Source>
std::optional<TValueRange> KeptCellRange(const Source& cells, std::optional<double> blank,
                                         const TProceed& proceed);

// The sources the conversion reads from, one line each.
extern template void WriteGridBody(const TBinaryImageCells<std::uint8_t>&, const TBodyForm&,
                                   TGridWriter&, double);
extern template void WriteGridBody(const TBinaryImageCells<std::int16_t>&, const TBodyForm&,
                                   TGridWriter&, double);
extern template void WriteGridBody(const TBinaryImageCells<float>&, const TBodyForm&, TGridWriter&,
                                   double);
extern template void WriteGridBody(const TMatrixCells<float>&, const TBodyForm&, TGridWriter&,
                                   double);
extern template void WriteGridBody(const TPackedImageCells<std::uint8_t>&, const TBodyForm&,
                                   TGridWriter&, double);
extern template void WriteGridBody(const TPackedImageCells<std::int16_t>&, const TBodyForm&,
                                   TGridWriter&, double);
extern template TValueRange KeptCellRange(const TBinaryImageCells<std::uint8_t>&,
                                          std::optional<double>);
extern template TValueRange KeptCellRange(const TBinaryImageCells<std::int16_t>&,
                                          std::optional<double>);
extern template TValueRange KeptCellRange(const TBinaryImageCells<float>&, std::optional<double>);
extern template TValueRange KeptCellRange(const TMatrixCells<float>&, std::optional<double>);
extern template TValueRange KeptCellRange(const TPackedImageCells<std::uint8_t>&,
                                          std::optional<double>);
extern template TValueRange KeptCellRange(const TPackedImageCells<std::int16_t>&,
                                          std::optional<double>);
extern template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<std::uint8_t>&,
                                                         std::optional<double>, const TProceed&);
extern template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<std::int16_t>&,
                                                         std::optional<double>, const TProceed&);
extern template std::optional<TValueRange> KeptCellRange(const TBinaryImageCells<float>&,
                                                         std::optional<double>, const TProceed&);
extern template std::optional<TValueRange> KeptCellRange(const TPackedImageCells<std::uint8_t>&,
                                                         std::optional<double>, const TProceed&);
extern template std::optional<TValueRange> KeptCellRange(const TPackedImageCells<std::int16_t>&,
                                                         std::optional<double>, const TProceed&);

}  // namespace corvamap
