#pragma once

namespace corvamap {

// The float form of a single-precision value, exactly as WriteFloatForm
// writes it for the same value, but by exact integer arithmetic instead of
// a general decimal conversion: the grid's hot path.
char* WriteSingleFloatForm(char* out, float value);

// The same followed by the grid's line end.
char* WriteSingleFloatLine(char* out, float value);

}  // namespace corvamap
