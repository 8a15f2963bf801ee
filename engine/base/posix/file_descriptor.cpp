#include "engine/base/file_descriptor.h"

#include <unistd.h>

namespace corvamap {

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

int TFileDescriptor::Close() {
  // Linux releases the descriptor even when close fails: never retry it.
  return fd_ < 0 ? 0 : ::close(Release());
}

}  // namespace corvamap
