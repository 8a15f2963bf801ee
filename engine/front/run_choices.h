#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/grid_format.h"
#include "engine/front/output_place.h"

namespace corvamap {

// Which image cells become blank: the header's choice (nothing given), no
// blanks, the cells equal to a value, or those equal to the header's flag
// value.
struct TBlankChoice {
  bool given = false;
  std::optional<double> value{};  // empty with given: "none" or "flag"
  bool headerFlag = false;        // "flag": the flag lines of either header

  // The same choice: two "nan" are one, though NaN equals no value.
  bool operator==(const TBlankChoice& other) const;
};

// What a run applies to every image, resolved once before the first.
struct TRunChoices {
  TOutputPlace Output = TOutputPlace::BesideImages();
  std::int32_t Contract = 1;
  TGridFormat GridFormat = gfAscii;
  TBlankChoice Blank{};
  bool CellCenters = false;
  // A contraction that keeps no column or no row of the image is refused
  // before anything is written; off, such an image gives an empty grid.
  bool RefuseEmptyContraction = true;
};

}  // namespace corvamap
