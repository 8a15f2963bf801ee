/*
 * Makes the Windows path rules the system's, returned by reference.
 */
#include "engine/base/path_syntax.h"

namespace corvamap {

const TPathSyntax& SystemPathSyntax() {
  return kWindowsPaths;
}

}  // namespace corvamap
