#pragma once

#include <set>
#include <string>

#include "engine/base/file_identity.h"

namespace corvamap {

// The grids that a run of several images has written. Two images can name
// one grid (a/dem.rst and b/dem.rst into one folder, dem.doc and dem.rdc):
// the later one fails instead of silently replacing the earlier's grid.
class TSetGrids {
 public:
  // Raises EConvertError when `path` is a grid written earlier in the run,
  // by any name or link.
  void CheckNotWritten(const std::string& path) const;
  void Add(const std::string& path);

 private:
  std::set<TFileIdentity> files_;
};

}  // namespace corvamap
