#pragma once

#include <cstdint>

namespace corvamap {

// The grid's file layout: Surfer's ASCII grid, or its 6 or 7 binary grid.
enum TGridFormat : std::uint8_t { gfAscii = 0, gfSurfer6 = 1, gfSurfer7 = 2 };

}  // namespace corvamap
