#include "engine/base/temporary_file.h"

#include <cerrno>

namespace corvamap {

// What each system's side shares; the rest lies in posix/ and windows/.
// Removes the file, keeping errno for the caller; always false.
bool TTemporaryFile::Fail() {
  const int error = errno;
  Remove();
  errno = error;
  return false;
}

}  // namespace corvamap
