#pragma once

#include <array>
#include <string>

namespace corvamap::bench {

struct TImageKind {
  const char* name;
  const char* dataType;
  bool ascii;
};

inline constexpr std::array<TImageKind, 4> kImageKinds{{
    {"byte", "byte", false},
    {"integer", "integer", false},
    {"real", "real", false},
    {"ascii", "real", true},
}};

// Writes base.doc and base.img: a DEM-like surface with noise; real cells
// also spread over many magnitudes, ASCII numbers like "1234.56" spread
// over lines of varying length.
void WriteSyntheticImage(const std::string& base, const TImageKind& kind, int columns, int rows);

}  // namespace corvamap::bench
