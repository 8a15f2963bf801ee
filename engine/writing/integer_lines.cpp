/*
 * Precomputes the text line of each integer in a range, so that writing a value becomes a table
 * lookup. The two shared tables are built on first use and then only read.
 */
#include "engine/writing/integer_lines.h"

#include <limits>

#include "engine/writing/number_forms.h"

namespace corvamap {

TIntegerLines::TIntegerLines(std::int32_t first, std::int32_t last)
    : first_(first),
      slots_(static_cast<std::size_t>(last - first + 1) * kSlot),
      lengths_(static_cast<std::size_t>(last - first + 1)) {
  for (std::int32_t value = first; value <= last; ++value) {
    const std::size_t index = static_cast<std::size_t>(value - first);
    char* slot = &slots_[index * kSlot];
    // The longest line of the 16-bit table, "-32768" with its line end, fills the 8-byte slot
    // exactly; a wider range would overrun it.
    lengths_[index] = static_cast<std::uint8_t>(EndLine(WriteIntegerForm(slot, value)) - slot);
  }
}

const TIntegerLines& TIntegerLines::Bytes() {
  static const TIntegerLines lines(0, std::numeric_limits<std::uint8_t>::max());
  return lines;
}

const TIntegerLines& TIntegerLines::Integers() {
  static const TIntegerLines lines(std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max());
  return lines;
}

}  // namespace corvamap
