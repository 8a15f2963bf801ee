#pragma once

#include <array>
#include <cstdint>

namespace corvamap {

// The grid's file layout: Surfer's ASCII grid, or its 6 or 7 binary grid.
enum TGridFormat : std::uint8_t { gfAscii = 0, gfSurfer6 = 1, gfSurfer7 = 2 };

// What each format is called: the word of --format, and Surfer's name for
// it, shown with "binary" after it when it is one ("Surfer 6 binary grid
// (*.grd)"); messages say "A Surfer 6 grid".
struct TGridFormatName {
  TGridFormat format;
  const char* option;
  const char* name;
  bool binary;
};

// In the order of TGridFormat, which is the order they are offered in.
inline constexpr std::array<TGridFormatName, 3> kGridFormatNames{{
    {gfAscii, "ascii", "Surfer ASCII", false},
    {gfSurfer6, "surfer6", "Surfer 6", true},
    {gfSurfer7, "surfer7", "Surfer 7", true},
}};
static_assert(kGridFormatNames[gfAscii].format == gfAscii &&
              kGridFormatNames[gfSurfer6].format == gfSurfer6 &&
              kGridFormatNames[gfSurfer7].format == gfSurfer7);

inline const TGridFormatName& NameOf(TGridFormat format) {
  return kGridFormatNames[format];
}

}  // namespace corvamap
