#include "engine/base/file_descriptor.h"

namespace corvamap {

// Only closing differs between the systems (their sides in posix/ and
// windows/).
TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

}  // namespace corvamap
