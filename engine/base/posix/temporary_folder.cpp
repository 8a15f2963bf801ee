/*
 * Picks the temporary folder from the environment; an empty TMPDIR counts as unset.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>

namespace corvamap {

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace corvamap
