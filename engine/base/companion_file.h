#pragma once

#include <string>

namespace corvamap {

// A small file that belongs to a grid and is written with it, such as the
// grid's coordinate system for the programs that read one beside it.
struct TCompanionFile {
  std::string Path;
  std::string Contents;
};

}  // namespace corvamap
