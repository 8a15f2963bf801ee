#include "engine/base/file_descriptor.h"

#include <unistd.h>

namespace corvamap {

int TFileDescriptor::Close() {
  // Linux releases the descriptor even when close fails: never retry it.
  return fd_ < 0 ? 0 : ::close(Release());
}

}  // namespace corvamap
