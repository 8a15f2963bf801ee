#include "engine/base/file_owner.h"

namespace corvamap {

// A new file on Windows takes its folder's permissions; there is no owner
// to hand over as root does on POSIX.
void TakeOwnerOf(int /*model*/, int /*file*/) {}

}  // namespace corvamap
