#pragma once

#include <optional>
#include <string>

namespace corvamap {

// A small file that belongs to a grid and is written with it, such as the
// grid's coordinate system for the programs that read one beside it.
struct TCompanionFile {
  std::string Path;
  // None when the grid has no such file: an old one of the grid's is removed.
  std::optional<std::string> Contents;
  // Empty when the name is the grid's own. Otherwise an existing file of
  // this name is the grid's only when the existing file at VouchedBy holds
  // its TextDigest, or it already holds Contents; any other is left as it
  // is, as another file's.
  std::string VouchedBy;
};

}  // namespace corvamap
