#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/base/grid_format.h"
#include "engine/writing/blank_cell.h"
#include "engine/writing/grid_header.h"
#include "engine/writing/integer_lines.h"
#include "engine/writing/number_forms.h"
#include "engine/writing/single_float_form.h"

namespace corvamap {

// How each kept cell is written: the grid's layout, and the image value
// whose cells become blank (compared as the cell's own type; a value the
// cells cannot hold matches none).
struct TBodyForm {
  TGridFormat format = gfAscii;
  std::optional<double> blank;
};

// The cell writers: each writes one cell at `out` and returns the end,
// needing kRoom bytes of room. Small; copied into the loop that uses them.

// The ASCII grid's line of a cell.
template <typename Cell>
struct TAsciiCell {
  static constexpr std::size_t kRoom = TIntegerLines::kSlot;
  const TIntegerLines& lines =
      std::is_same_v<Cell, std::uint8_t> ? TIntegerLines::Bytes() : TIntegerLines::Integers();
  char* operator()(char* out, Cell value) const { return lines.Write(out, value); }
};
template <>
struct TAsciiCell<float> {
  static constexpr std::size_t kRoom = 32;
  static_assert(kRoom >= kFloatFormWidth + kLineEnd.size());
  char* operator()(char* out, float value) const { return WriteSingleFloatLine(out, value); }
};

// A binary grid's value of a cell, exact for every cell type.
template <typename Cell, typename Value>
struct TBinaryCell {
  static constexpr std::size_t kRoom = sizeof(Value);
  char* operator()(char* out, Cell cell) const {
    const auto value = static_cast<Value>(cell);
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
  }
};

// What a blank cell is written as.
struct TBlankBytes {
  std::array<char, 32> bytes;
  std::size_t length;
};

// The blanking value in float form, in every ASCII grid.
inline TBlankBytes AsciiBlank() {
  TBlankBytes blank{};
  blank.length = static_cast<std::size_t>(EndLine(WriteFloatForm(blank.bytes.data(), kBlankValue)) -
                                          blank.bytes.data());
  return blank;
}

// The blanking value as a binary grid's value.
template <typename Value>
TBlankBytes BinaryBlank() {
  TBlankBytes blank{};
  const auto value = static_cast<Value>(kBlankValue);
  std::memcpy(blank.bytes.data(), &value, sizeof value);
  blank.length = sizeof value;
  return blank;
}

// Writes the blank instead of the cells `isBlank` picks: those equal to the
// blank value, or, for a NaN blank, those that are not a number.
template <typename Cell, typename Write, typename IsBlank>
struct TBlanking {
  static constexpr std::size_t kRoom = std::max(Write::kRoom, sizeof(TBlankBytes::bytes));
  Write write;
  IsBlank isBlank;
  TBlankBytes blankBytes;
  char* operator()(char* out, Cell value) const {
    if (!isBlank(value)) return write(out, value);
    std::memcpy(out, blankBytes.bytes.data(), blankBytes.length);
    return out + blankBytes.length;
  }
};

template <typename Cell, typename Write, typename IsBlank>
TBlanking<Cell, Write, IsBlank> Blanking(const Write& write, IsBlank isBlank,
                                         const TBlankBytes& bytes) {
  return {write, isBlank, bytes};
}

template <typename Cell, typename Write, typename Body>
void WithBlanks(const Write& write, std::optional<Cell> blank, const TBlankBytes& bytes,
                Body body) {
  if (!blank) return body(write);
  if constexpr (!std::numeric_limits<Cell>::is_integer) {
    if (std::isnan(*blank)) {
      return body(Blanking<Cell>(
          write, [](Cell value) { return std::isnan(value); }, bytes));
    }
  }
  body(Blanking<Cell>(
      write, [b = *blank](Cell value) { return value == b; }, bytes));
}

// Calls body(writer) with the cell writer of the form, chosen once here so
// the loops that write cells test nothing else.
template <typename Cell, typename Body>
void WithCellWriter(const TBodyForm& form, Body body) {
  const std::optional<Cell> blank = BlankCell<Cell>(form.blank);
  switch (form.format) {
    case gfAscii:
      return WithBlanks(TAsciiCell<Cell>{}, blank, AsciiBlank(), body);
    case gfSurfer6:
      return WithBlanks(TBinaryCell<Cell, float>{}, blank, BinaryBlank<float>(), body);
    case gfSurfer7:
      return WithBlanks(TBinaryCell<Cell, double>{}, blank, BinaryBlank<double>(), body);
  }
}

}  // namespace corvamap
