#pragma once

#include <string>
#include <vector>

namespace corvamap {

// Where the coordinate system module may lie, in the order to try: beside
// the program (the build tree), then in the installed library folder. Both
// come from the program's own path, never from the current folder or the
// environment, which would let outside input choose code to run. Empty
// when the program's path cannot be read.
std::vector<std::string> CrsModulePlaces();

}  // namespace corvamap
