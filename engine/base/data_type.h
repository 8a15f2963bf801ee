#pragma once

#include <cstdint>

namespace corvamap {

// The type of an image's cells.
enum TDataType : std::uint8_t { dtByte = 0, dtInteger = 1, dtReal = 2 };

}  // namespace corvamap
