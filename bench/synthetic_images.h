#pragma once

#include <array>
#include <string>

namespace corvamap::bench {

struct TImageKind {
  const char* name;
  const char* dataType;
  bool ascii;
  const char* flag;  // null: the old layout; else the newer one flagging this value
};

inline constexpr std::array<TImageKind, 5> kImageKinds{{
    {"byte", "byte", false, nullptr},
    {"integer", "integer", false, nullptr},
    {"real", "real", false, nullptr},
    {"rst", "real", false, "-9999"},
    {"ascii", "real", true, nullptr},
}};

// Writes base.doc and base.img: a DEM-like surface with noise; real cells
// also spread over many magnitudes, ASCII numbers like "1234.56" spread
// over lines of varying length. A kind with a flag is written as base.rdc
// and base.rst instead, the cells of the leftmost sixteenth of the columns
// set to the flag value.
void WriteSyntheticImage(const std::string& base, const TImageKind& kind, int columns, int rows);

}  // namespace corvamap::bench
