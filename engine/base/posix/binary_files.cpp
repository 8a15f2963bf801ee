#include "engine/base/binary_files.h"

namespace corvamap {

// POSIX files have no text mode.
void UseBinaryFiles() {}

}  // namespace corvamap
