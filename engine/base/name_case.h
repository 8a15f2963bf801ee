#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvamap {

// How a name spells the letters of its extension (or, without one, of its
// file name): DOS and Windows machines leave "DEM.DOC" and "Dem.Rdc".
enum TNameCase : std::uint8_t { ncLower = 0, ncUpper = 1, ncCapital = 2, ncMixed = 3 };

TNameCase NameCaseOf(const std::string& path);

// `extension` (".doc") with its letters spelled in `nameCase`; mixed case
// leaves it as it is.
std::string SpelledIn(const std::string& extension, TNameCase nameCase);

// Equal when the C locale's letters are folded to lower case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace corvamap
