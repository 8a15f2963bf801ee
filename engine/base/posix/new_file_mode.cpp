/*
 * Reads the umask by setting and restoring it: 022 gives 0644.
 */
#include "engine/base/new_file_mode.h"

#include <sys/stat.h>

namespace corvamap {

unsigned NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace corvamap
