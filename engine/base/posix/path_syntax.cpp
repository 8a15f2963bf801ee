/*
 * Gives callers the POSIX path rules as the system's own.
 */
#include "engine/base/path_syntax.h"

namespace corvamap {

const TPathSyntax& SystemPathSyntax() {
  return kPosixPaths;
}

}  // namespace corvamap
