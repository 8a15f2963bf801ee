#pragma once

namespace corvamap {

// The grid line of a single-precision value: exactly what WriteFloatForm
// and EndLine write for the same value, but by exact integer arithmetic
// instead of a general decimal conversion: the grid's hot path.
char* WriteSingleFloatLine(char* out, float value);

}  // namespace corvamap
