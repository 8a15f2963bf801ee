#include "engine/base/follow_links.h"

namespace corvamap {

// Symbolic links are rare on Windows and made only by administrators: a
// grid named by one replaces the link.
std::string FollowLinks(std::string path) {
  return path;
}

}  // namespace corvamap
