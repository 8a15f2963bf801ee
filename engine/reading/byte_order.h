#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace corvamap {

// Turns cells stored high byte first into the machine's order, in place.
template <typename Cell>
void ReverseByteOrder(Cell* cells, std::size_t count) {
  if constexpr (sizeof(Cell) > 1) {
    for (std::size_t i = 0; i < count; ++i) {
      unsigned char bytes[sizeof(Cell)];
      std::memcpy(bytes, cells + i, sizeof(Cell));
      std::reverse(bytes, bytes + sizeof(Cell));
      std::memcpy(cells + i, bytes, sizeof(Cell));
    }
  }
}

}  // namespace corvamap
