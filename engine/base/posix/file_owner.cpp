/*
 * Gives one open file the owner and group of another, ignoring any failure.
 */
#include "engine/base/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

namespace corvamap {

void TakeOwnerOf(int model, int file) {
  struct stat info {};
  if (::fstat(model, &info) != 0) return;
  [[maybe_unused]] const int kept = ::fchown(file, info.st_uid, info.st_gid);
}

}  // namespace corvamap
