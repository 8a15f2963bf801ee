#pragma once

#include <cstdint>

#include "engine/base/grid_format.h"
#include "engine/front/run_choices.h"

namespace corvamap {

// Which cells the window blanks, as the command line's --blank names them:
// as the header says (no --blank), none, flag, nan, or a value.
enum class TBlankMode : std::uint8_t { Header, None, Flag, NotANumber, Value };

// The grid choices the window offers beside the old program's: kept in the
// settings store, so that a restart offers them again.
struct TWindowChoices {
  TGridFormat Format = gfAscii;
  TBlankMode Blank = TBlankMode::Header;
  double BlankValue = 0;  // with TBlankMode::Value
  bool CellCenters = false;

  bool operator==(const TWindowChoices&) const = default;
};

TBlankChoice BlankChoiceOf(const TWindowChoices& choices);

// The choices kept, or the defaults where none (or none valid) are.
TWindowChoices RememberedChoices();
void RememberChoices(const TWindowChoices& choices);

}  // namespace corvamap
