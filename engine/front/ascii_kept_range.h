#pragma once

#include <optional>

#include "engine/base/proceed.h"
#include "engine/reading/kept_cells.h"
#include "engine/reading/text_file.h"
#include "engine/writing/cell_range.h"

namespace corvamap {

// The range of an ASCII image's kept cells in one pass front to back, with
// memory bounded: the same, bit for bit, as KeptCellRange over the whole
// image read into memory, the cells after the end of text 0. `proceed` is
// asked between buffers; none when it said stop.
std::optional<TValueRange> AsciiKeptRange(TTextFile& image, const TGridShape& shape,
                                          std::optional<double> blank, const TProceed& proceed);

}  // namespace corvamap
