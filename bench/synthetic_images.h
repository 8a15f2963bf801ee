#pragma once

#include <array>
#include <string>

namespace corvamap::bench {

struct TImageKind {
  const char* name;
  const char* dataType;
  bool ascii;
  const char* flag;  // null: the old layout; else the newer one flagging this value
  bool runs;         // byte cells in runs of varied length, in the newer layout
  bool packed;       // those runs stored as packed binary
};

inline constexpr std::array<TImageKind, 7> kImageKinds{{
    {"byte", "byte", false, nullptr, false, false},
    {"integer", "integer", false, nullptr, false, false},
    {"real", "real", false, nullptr, false, false},
    {"rst", "real", false, "-9999", false, false},
    {"ascii", "real", true, nullptr, false, false},
    {"runs", "byte", false, nullptr, true, false},
    {"packed", "byte", false, nullptr, true, true},
}};

// Writes base.doc and base.img: a DEM-like surface with noise; real cells
// also spread over many magnitudes, ASCII numbers like "1234.56" spread
// over lines of varying length. A kind with a flag is written as base.rdc
// and base.rst instead, the cells of the leftmost sixteenth of the columns
// set to the flag value. A kind with runs is written as base.rdc and
// base.rst, its cells in runs of 1 to 255 (most short) going on across
// rows, stored plain or packed; the same seed gives the same cells.
void WriteSyntheticImage(const std::string& base, const TImageKind& kind, int columns, int rows);

}  // namespace corvamap::bench
