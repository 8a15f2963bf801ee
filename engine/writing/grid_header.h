#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/grid_format.h"
#include "engine/writing/grid_writer.h"

namespace corvamap {

// Surfer leaves a node out of contours and maps when it holds this value.
inline constexpr double kBlankValue = 1.70141e38;

// What a grid header says, whatever the layout: the node counts, the
// positions of the first and last node (the ASCII grid writes them as they
// are), the value range.
struct TGridHeader {
  std::int64_t columns;
  std::int64_t rows;
  double xLow;
  double xHigh;
  double yLow;
  double yHigh;
  double zLow;
  double zHigh;
};

// Raises EConvertError with a message naming the limit when a binary
// layout cannot hold a grid of this many nodes: fewer than two nodes across
// or up for the spacing; more than 32767 columns or rows in Surfer 6; a data
// section beyond 2 GiB in Surfer 7. ASCII grids hold any size.
void CheckGridFits(TGridFormat format, std::int64_t columns, std::int64_t rows);

// Writes the header of a grid in the given layout: the five lines of the
// ASCII grid, or the bytes of a binary one (BinaryGridHeader).
void WriteGridHeader(TGridFormat format, const TGridHeader& header, TGridWriter& grid);

// The bytes before the first value of a binary grid, little-endian: the
// Surfer 6 header ("DSBB") or the Surfer 7 header, grid and data section
// heads ("DSRB", "GRID", "DATA"). The grid must fit (CheckGridFits).
std::vector<char> BinaryGridHeader(TGridFormat format, const TGridHeader& header);

}  // namespace corvamap
